#pragma once

#include "game/hooks/score_taker.h"
#include "game/slot/manager.h"
#include "game/village/targets/target.h"

namespace game {

/// The result at the end of an attack or a raid, where the player takes the reward.
class ActionCoinPanelManager : public Manager {
public:
    explicit ActionCoinPanelManager(slotManager& hub);

    /// Shows the coins, multiplies them by the bet, and ends when they have been collected.
    engine::Task<> Reward(hooks::Strike strike, TargetVillage target, int64_t coins, int bet);

private:
    void SetCoins(int64_t coins);
    engine::Task<> Multiply(int64_t total, int bet);

    ui::Screen panel;
    ui::Label titleText{panel, "titleText"};
    ui::Label storyText{panel, "storyText"};
    ui::Picture avatar{panel, "avatar"};
    ui::Label coinText{panel, "coinText"};
    ui::Label modeText{panel, "modeText"};
    ui::Cue coinPop{panel, "coinPop"};
    ui::Button collectButton{panel, "collectButton", [this] { collectButton.Hide(); }};
};

}  // namespace game
