#pragma once

#include "game/slot/countdown.h"
#include "game/store/wheels/prize_wheel.h"
#include "game/store/wheels/wheel_growth.h"

namespace game {

/// The page above the slot machine, whose wheel of coins gives one free spin a day.
class dailySpinnerManager : public Manager {
public:
    explicit dailySpinnerManager(slotManager& hub);

    /// Slides to the wheel, or says when it opens.
    void Open();

private:
    void Refresh();
    void SetCoinValue();
    void DailyTimer();
    DateTime NextTimeDGift();
    engine::Task<> RotateWheel();
    void rotateSpinner();
    bool Locked() const;

    std::vector<int64_t> dailyValu;

    ui::Screen page;
    PrizeWheel wheel;
    WheelFactors factors{page, "factors"};
    ui::Panel luckPopUp{page, "luckPopUp"};
    ui::Button rotButton{page, "rotButton", [this] { Start(RotateWheel()); }};
    ui::Panel waitBox{page, "waitBox"};
    Countdown timerText{*this, waitBox, "timerText"};
    ui::Cue coinPopAtt{page, "coinPopAtt"};

    ui::Dialog rewardPanel{*this, "rewardPanel", "store/DailyWheelPrize"};
    ui::Label rewardText{rewardPanel, "rewardText"};
};

}  // namespace game
