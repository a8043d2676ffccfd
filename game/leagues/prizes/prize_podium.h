#pragma once

#include "game/leagues/league_season.h"

namespace game {

/// A season's first three prizes, their total and the number of winners. Its layout is `Podium { path: ".podium" }`
/// of screens/leagues.
class PrizePodium : public ui::Group {
public:
    using Group::Group;

    void Set(const LocalizeManager& localize, const PrizeList& prizes) {
        rewardTextOne.Set(prizes.SetupRewardText(localize, 1));
        rewardTextTwo.Set(prizes.SetupRewardText(localize, 2));
        rewardTextThree.Set(prizes.SetupRewardText(localize, 3));
        sumRewardText.Set(prizes.SumText(localize, UnitWords::Long));
        promoteWinnerCountText.Set(localize.Format("leagueWinners", prizes.WinnerCount()));
        rewardIcon.Set(prizes.Picture());
    }

private:
    ui::Label rewardTextOne{*this, "rewardTextOne"};
    ui::Label rewardTextTwo{*this, "rewardTextTwo"};
    ui::Label rewardTextThree{*this, "rewardTextThree"};
    ui::Label sumRewardText{*this, "sumRewardText"};
    ui::Label promoteWinnerCountText{*this, "promoteWinnerCountText"};
    ui::Picture rewardIcon{*this, "rewardIcon"};
};

}  // namespace game
