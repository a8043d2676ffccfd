#pragma once

#include "game/slot/countdown.h"
#include "game/store/offers/goods_view.h"
#include "game/store/purchase/purchase_flow.h"
#include "game/store/wheels/prize_wheel.h"

namespace game {

/// The wheel between a pack's payment and its grant: the player takes the pack, or pays again and multiplies it.
class PurchaseWheel : public Manager, public PurchaseMultiplier {
public:
    explicit PurchaseWheel(slotManager& hub);

    engine::Task<> Offer(Purchase purchase) override;

private:
    void SetItems(const Purchase& purchase);
    /// The slots come into view one after another once the panel is up.
    engine::Task<> RevealSlots();
    void SetButtons(bool enabled);
    void NotMultiplyPurchase();
    engine::Task<> PurchaseProduct();
    /// Sets the multiplier before the wheel moves, so that the goods are granted while it turns. Their pop-up
    /// waits until the wheel has stopped and closed.
    engine::Task<> PlayWheel(Purchase purchase);

    std::vector<int> itemValueList;
    engine::TaskHandle asking;
    engine::TaskHandle turning;
    engine::TaskHandle revealing;

    ui::Dialog panel{*this, "panel", "store/PurchaseWheel", [this] { NotMultiplyPurchase(); }};
    PrizeWheel wheel;
    GoodsView goods{panel};
    ui::Label titleText{panel, "titleText"};
    ui::Label maxValueText{panel, "maxValueText"};
    ui::Label wheelMessage{panel, "wheelMessage"};
    ui::Button startButton{panel, "startButton", [this] { asking = Start(PurchaseProduct()); }};
    ui::Button takeOnceButton{panel, "takeOnceButton", [this] { NotMultiplyPurchase(); }};
    ui::Panel resultBox{panel, "resultBox"};
    ui::Label resultText{resultBox, "resultText"};
    ui::Panel loading{panel, "loading"};
};

/// The wheel festival, during which the multiplying wheel has other slots, and the panel that advertises it.
class PurchaseWheelManager : public Manager {
public:
    explicit PurchaseWheelManager(slotManager& hub);

    void StartProcess();
    bool FestivalRunning() const;

private:
    DateTime PurchaseWheelTime() const;
    void SetItem();

    ui::Screen purchaseWheelIcon;
    ui::Button openButton{purchaseWheelIcon, "openButton"};
    ui::Label iconText{purchaseWheelIcon, "iconText"};
    Countdown timerText{*this, purchaseWheelIcon, "timerText"};

    ui::Dialog promotePanel{*this, "promotePanel", "store/WheelFestival"};
    PrizeWheel wheel;
    ui::Label titleText{promotePanel, "titleText"};
    ui::Label minValueText{promotePanel, "minValueText"};
    ui::Label maxValueText{promotePanel, "maxValueText"};
    ui::Label wheelPromoteMessage{promotePanel, "wheelPromoteMessage"};
    ui::Button shopButton{promotePanel, "shopButton"};
};

}  // namespace game
