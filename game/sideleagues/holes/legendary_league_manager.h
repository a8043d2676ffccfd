#pragma once

#include "game/sideleagues/holes/hole_field.h"
#include "game/sideleagues/slider_reward.h"

namespace game {

/// The waterfall league: of four holes, two hide traps that take hearts and two hide prizes that score cups. Each
/// board is dug twice.
class LegendaryLeagueManager : public SideLeagueFrame {
public:
    explicit LegendaryLeagueManager(slotManager& hub);

private:
    SideLeagueTerms ProcessData() override;
    void ResetData() override;
    void OnClosed() override { sliding.Cancel(); }

    void SetupItem();
    engine::Task<> RewardProcess(Hole& hole, int factorValue);
    engine::Task<> WinPrize(const Hole& hole, int factorValue);
    engine::Task<> NextBoard();
    /// The slider fills beside the next dig, one step after another.
    engine::Task<> FillSlider();

    int scoreRaid = 0;
    int multiScore = 0;
    /// The digs of this board, and those of them that found a prize.
    int raidCount = 0;
    int raidCountFull = 0;
    int sliderBacklog = 0;
    engine::TaskHandle sliding;

    HoleField holes;
    SliderReward slider{*this};
    ui::Label scoreRaidText{leaguePanel, "scoreRaidText"};
    /// Its state is "next" while the board's second prize is there to be won.
    ui::Label multiScoreText{leaguePanel, "multiScoreText"};
    ui::Panel updateMessage{leaguePanel, "updateMessage"};
};

}  // namespace game
