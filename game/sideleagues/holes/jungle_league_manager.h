#pragma once

#include "game/sideleagues/holes/hole_field.h"

namespace game {

/// The jungle league: every dig costs spades, and every find scores stars. Finding all keys opens a larger clearing.
class JungleLeagueManager : public SideLeagueFrame {
public:
    explicit JungleLeagueManager(slotManager& hub);

private:
    /// A chip with the score of one prize. Its state is "found" once that prize has been dug up.
    struct JungleFactorItem : ui::Group {
        using Group::Group;

        int factorValue = 0;
        bool found = false;
        ui::Label factorValueText{*this, "factorValueText"};
    };

    SideLeagueTerms ProcessData() override;
    void ResetData() override;

    /// Each row of nine holes hides one key.
    int KeyCountMax() const;
    void ResetProcess();
    void DealRow(int row);
    void SetupScoreList();
    void ShowKeys();

    engine::Task<> RaidProcess(Hole& hole, int factorValue);
    void SpadeReduce(int factorValue);
    engine::Task<> FindReward(const Hole& hole, int factorValue);
    engine::Task<> FindSpades(int factorValue);
    engine::Task<> ScoreFind(const Hole& hole, int factorValue);
    void ScoreItemOff(int scoreValue);
    engine::Task<> TakeKey(const Hole& hole, int factorValue);

    int level = 0;
    int keyCount = 0;

    HoleField holes;
    ui::List<JungleFactorItem> scoreItemList{leaguePanel, "scoreItemList"};
    ui::Label levelNexText{leaguePanel, "levelNexText"};
    ui::Label starRewardKeyText{leaguePanel, "starRewardKeyText"};
    ui::Bar slidImage{leaguePanel, "slidImage"};
    ui::Cue sliderFade{leaguePanel, "sliderFade"};
    ui::Panel levelUpMessage{leaguePanel, "levelUpMessage"};
};

}  // namespace game
