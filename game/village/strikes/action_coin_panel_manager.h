#pragma once

#include "game/hooks/score_taker.h"
#include "game/slot/machine/strikes.h"
#include "game/slot/manager.h"
#include "game/village/targets/target.h"

namespace game {

/// The result at the end of an attack or a raid, where the player takes the reward.
class ActionCoinPanelManager : public Manager {
public:
    explicit ActionCoinPanelManager(slotManager& hub);

    /// Pays the coins times the bet, counts the strike for the leagues and the duel and passes their scores on, and
    /// writes the save: all that the strike wins, as soon as it is decided. The caller keeps the coins out of the
    /// shown balance until the player has taken them.
    StrikeResult Settle(hooks::Strike strike, int64_t coins, int bet);
    /// Shows the coins, multiplies them by the bet, and ends when the player has taken them. They were paid before.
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
