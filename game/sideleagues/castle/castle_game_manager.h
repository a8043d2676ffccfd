#pragma once

#include "game/sideleagues/ring/ring_league.h"

namespace game {

/// The castle league: each roll of the die costs dice, and walks a knight round the walls. Dragons are the score.
class CastleGameManager : public RingLeague {
public:
    explicit CastleGameManager(slotManager& hub);

private:
    SideLeagueTerms ProcessData() override;
    void Deal(RingTile& tile) override;
    void OnPaidReset() override;

    engine::Task<> RotDice();
    engine::Task<> Land(int diceFactor);

    int diceTileRewardBase1 = 0;

    ui::Cue die{leaguePanel, "die"};
    ui::Button rollButton{leaguePanel, "rollButton", [this] { Play(RotDice()); }};
};

}  // namespace game
