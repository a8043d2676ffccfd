#pragma once

#include "game/slot/countdown.h"
#include "game/store/shop/pack_tile.h"

namespace game {

/// The five packs that sell charge credit with a gift on top, and the festival during which the gifts are greater.
class ChargePacks : public Manager {
public:
    explicit ChargePacks(slotManager& hub);

    /// What each pack credits now.
    std::vector<double> Amounts() const;
    /// The festival's gift percents for this player, whether or not it runs.
    std::vector<int> chargeGiftListFestival() const;

    void OnStart() override { Start(StartProcess()); }

private:
    engine::Task<> StartProcess();
    void CheckFestival();
    std::vector<int> GiftPercents() const;
    void Refresh();
    void Grant(const Purchase& purchase);

    ui::Screen chargeBox;
    ui::List<PackTile> chargePacks{chargeBox, "chargePacks"};
    Countdown timerText{*this, *this, "timerText"};
    /// Shown for as long as the festival runs.
    ui::Screen chargeFestivalIcon;
    ui::Button festivalButton{chargeFestivalIcon, "festivalButton"};
    ui::Label chargeGiftMaxTextIcon{chargeFestivalIcon, "chargeGiftMaxTextIcon"};
    ui::Dialog chargeFestivalPanel{*this, "chargeFestivalPanel", "store/ChargeFestival"};
    ui::List<PackTile> festivalPacks{chargeFestivalPanel, "festivalPacks"};
};

}  // namespace game
