#pragma once

#include "game/sideleagues/frame/frame_part.h"

namespace game {

/// The stake factor: what a move costs, and how many times it pays.
class Stake : FramePart {
public:
    using FramePart::FramePart;

    int Value() const { return factorValue; }
    void Set(int value);
    /// The stakes on offer, as the booster in force makes them.
    std::vector<int> List() const;
    /// The highest stake but one.
    int SecondLast() const;
    /// 1, or the first stake on offer.
    int Floor(StakeFloor floor) const { return floor == StakeFloor::One ? 1 : List().at(0); }
    /// For a player who is short: the highest stake but one if just that much is left, and else the league's floor.
    int FallBackFor(int currency) const { return currency == SecondLast() ? currency : Floor(profile.shortStake); }

private:
    void FactorIncrease();

    int factorValue = 1;
    ui::Button factorButton{leaguePanel, "factorButton", [this] { FactorIncrease(); }};
    ui::Label factorValueText{leaguePanel, "factorValueText"};
};

}  // namespace game
