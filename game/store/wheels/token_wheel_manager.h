/*
 * Ties a dialog, its wheel and its buttons to spins that are paid with tokens, and keeps the state
 * that lasts between them. Button handlers only start or refuse work; the two task handles tell
 * them whether a spin or a hold is in progress.
 */
#pragma once

#include "game/startup/reward_types.h"
#include "game/store/wheels/prize_wheel.h"
#include "game/store/wheels/wheel_growth.h"

namespace game {

/// The wheel that is spun for tokens: the player stakes some, and wins a slot's prize for each.
class TokenWheelManager : public Manager {
public:
    explicit TokenWheelManager(slotManager& hub);

    void OpenPanelDirect();

private:
    void TokenPanelClose();
    void SetItems();
    void ShowPrize(RewardView& view, const Reward& prize, UnitWords words) const;
    Reward PrizeOf(TokenRewardType type, int64_t amount) const;
    void StepMode(int step);
    void ShowBalance();

    void RotButtonDown();
    void RotButtonUp();
    void CheckDownUpButton();
    bool MaySpin();
    void SetAutomatic(bool automatic);

    engine::Task<> Play();
    engine::Task<> RotateWheel();
    void RewardSave(const Reward& prize);

    // One per slot, in slot order, filled by SetItems before the first spin. Amounts are for a
    // stake of one token.
    std::vector<Reward> prizes;
    // Tokens taken for one spin, and also the factor for its prize.
    int tokenMode = 1;
    bool automaticState = false;
    /// The last spin paid materials or credit.
    bool resetState = false;
    engine::TaskHandle playing;
    // Runs while the button is held and the hold time has not passed. A release that finds it idle
    // starts no spin.
    engine::TaskHandle holdWatch;

    ui::Dialog tokenWheelPanel{*this, "tokenWheelPanel", "store/TokenWheel", [this] { TokenPanelClose(); }};
    PrizeWheel wheel;
    WheelFactors factors{tokenWheelPanel, "factors"};
    ui::Label tokenCountText{tokenWheelPanel, "tokenCountText"};
    ui::Button plusButton{tokenWheelPanel, "plusButton"};
    ui::Label tokenModeText{tokenWheelPanel, "tokenModeText"};
    ui::Button increaseButton{tokenWheelPanel, "increaseButton", [this] { StepMode(1); }};
    ui::Button decreaseButton{tokenWheelPanel, "decreaseButton", [this] { StepMode(-1); }};
    ui::Button tokenWheelButton{tokenWheelPanel, "tokenWheelButton"};
    ui::Panel rewardFade{tokenWheelPanel, "rewardFade"};
    RewardView reward{In(rewardFade), "reward"};
};

}  // namespace game
