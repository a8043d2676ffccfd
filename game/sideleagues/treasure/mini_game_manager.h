#pragma once

#include "game/sideleagues/ring/ring_league.h"

namespace game {

/// The treasure league: two dice walk a pirate round an island for free, until traps have taken the last heart.
/// Keys are the score.
class MiniGameManager : public RingLeague {
public:
    explicit MiniGameManager(slotManager& hub);

private:
    SideLeagueTerms ProcessData() override;
    void Deal(RingTile& tile) override;

    void PressRoll();
    engine::Task<> DiceRotate();
    engine::Task<> Land(int factorHeart);
    engine::Task<> SpringTrap(int factorHeart);

    SixBonus sixBonus;

    ui::Cue diceLeft{leaguePanel, "diceLeft"};
    ui::Cue diceRight{leaguePanel, "diceRight"};
    ui::Cue diceResult{leaguePanel, "diceResult"};
    ui::Button rollButton{leaguePanel, "rollButton", [this] { PressRoll(); }};
};

}  // namespace game
