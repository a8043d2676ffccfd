#pragma once

#include "game/leagues/side/frame/frame_part.h"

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

private:
    void FactorIncrease();

    int factorValue = 1;
    ui::Button factorButton{leaguePanel, "factorButton", [this] { FactorIncrease(); }};
    ui::Label factorValueText{leaguePanel, "factorValueText"};
};

}  // namespace game
