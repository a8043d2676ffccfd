#pragma once

#include "game/slot/countdown.h"
#include "game/store/offers/goods_view.h"
#include "game/store/offers/offer_rules.h"

namespace game {

/// The campaign in which multiplied purchases of one pack fill a counter, and a full counter raises the low slots of
/// that pack's next wheel. Its state is the save record's alone, so it is right also before StartProcess.
class GuaranteeManager : public Manager {
public:
    explicit GuaranteeManager(slotManager& hub);

    /// Shows the campaign, if one is running.
    void StartProcess();
    /// The guaranteed multiplier of the counted pack, or 0 while the counter is not full.
    int GuaranteeValue() const;

private:
    bool Running() const;
    GuaranteeStep Step() const;
    void AdoptCampaign();
    void CheckProduct(const Purchase& purchase);
    void SetProduct();
    std::optional<Order> CountedOrder() const;
    void BuyProduct();

    ui::Screen guaranteeIcon;
    ui::Button openButton{guaranteeIcon, "openButton"};
    ui::Panel guaranteeNotifyIcon{guaranteeIcon, "guaranteeNotifyIcon"};
    Countdown timerText{*this, guaranteeIcon, "timerText"};

    ui::Dialog guaranteePanel{*this, "guaranteePanel", "store/Guarantee"};
    ui::Label minFactorText{guaranteePanel, "minFactorText"};
    ui::Label noteBox{guaranteePanel, "noteBox"};
    ui::Bar sliderImage{guaranteePanel, "sliderImage"};
    ui::Label guaranteeActiveBox{guaranteePanel, "guaranteeActiveBox"};
    ui::Label guaranteeUseText{guaranteePanel, "guaranteeUseText"};
    ui::Panel lockImage{guaranteePanel, "lockImage"};
    ui::Panel packBox{guaranteePanel, "packBox"};
    ui::Label productNameText{packBox, "productNameText"};
    GoodsView goods{packBox};
    ui::Label itemTextOff{packBox, "itemTextOff"};
    ui::Button buyButton{packBox, "buyButton", [this] { BuyProduct(); }};
};

}  // namespace game
