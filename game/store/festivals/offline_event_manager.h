#pragma once

#include "game/slot/countdown.h"

namespace game {

/// The boosts of a festival.
enum class FestivalType { Coupon, Build, Vip, Pet, Wallet, EventReward, Balloon, Chest };

/// One running boost on the festival's page.
struct FestivalItem : ui::Group {
    FestivalItem(ui::Place place, std::string_view name, const Manager& owner)
        : Group(place, name), timerText(owner, *this, "timerText") {}

    ui::Picture icon{*this, "icon"};
    ui::Label text{*this, "text"};
    ui::Label valueText{*this, "valueText"};
    Countdown timerText;
};

/// Runs the festival: it switches each boost on and off in the manager that applies it, and shows them all behind one
/// icon. Nothing of it is saved.
class OfflineEventManager : public Manager {
public:
    /// Hears a boost's value when it begins and none when it ends. The value is a percentage; for the coupon it is
    /// the number of extra packs, and for the balloons their kind.
    using Switch = std::function<void(std::optional<int> value)>;

    explicit OfflineEventManager(slotManager& hub);

    /// The manager that applies a boost connects it while the scene is assembled. Only connected boosts are shown.
    void Connect(FestivalType type, Switch onChange) { switches[type] = std::move(onChange); }
    void SetupFestival();

private:
    void Begin(FestivalType type, int value, DateTime end);
    void End(FestivalType type);
    void EndFestival();
    void SetCoupon();
    engine::Task<> ShowFestival();
    engine::Task<> ChestFestivalSetup();
    void SetItems();

    struct Boost {
        int value;
        DateTime end;
    };

    std::map<FestivalType, Switch> switches;
    std::map<FestivalType, Boost> running;
    DateTime festivalEndTime;
    engine::TaskHandle showing;
    engine::TaskHandle chestFestival;

    ui::Screen festivalIcon;
    ui::Button openButton;
    Countdown couponTimerText{*this, festivalIcon, "couponTimerText"};
    ui::Dialog festivalPanel{*this, "festivalPanel", "store/Festival"};
    ui::List<FestivalItem> items{festivalPanel, "items"};

    ui::Dialog couponPanel{*this, "couponPanel", "store/Coupon"};
    ui::Label couponText1{couponPanel, "couponText1"};
    ui::Label couponText2{couponPanel, "couponText2"};
    ui::Button couponButton{couponPanel, "couponButton"};
};

}  // namespace game
