#include "game/sideleagues/side_league_frame.h"

namespace game {

void Stake::Set(int value) {
    factorValue = value;
    factorValueText.Set(std::to_string(value));
}

std::vector<int> Stake::List() const {
    return frame.booster.InForce().Raise(frame.Terms().factorValueList);
}

int Stake::SecondLast() const {
    const std::vector<int> factors = List();
    return factors.at(std::max<size_t>(factors.size(), 2) - 2);
}

void Stake::FactorIncrease() {
    if (frame.Busy()) return frame.Say(profile.tags.stakeWhileBusy);
    owner.PlaySound("click");
    Set(NextFactor(List(), factorValue));
}

}  // namespace game
