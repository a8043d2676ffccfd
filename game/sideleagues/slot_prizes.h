#pragma once

#include "game/sideleagues/side_league_frame.h"

namespace game {

/// What a slot holds besides its points. A Score slot holds only points, but more of them.
enum class SlotPrize { Empty, Coin, Elixir, Xp, Currency, Score };

/// The prizes of a mini-game in which every slot but an empty one scores, and most pay something first.
class SlotPrizes {
public:
    /// How long the banners of a prize and of its points are shown. Play currency counts when its banner has shown.
    struct Pace {
        engine::Duration prizeTime;
        engine::Duration scoreTime;
    };

    /// All at a stake of 1.
    struct Amounts {
        /// The points of a Score slot.
        int scoreItem = 0;
        /// The range of the other slots' points.
        int scoreItemMin = 0;
        int scoreItemMax = 0;
        int currencyRewardCount = 0;
        RewardBases bases;
    };

    explicit SlotPrizes(SideLeagueFrame& frame) : frame(frame) {}

    int DrawScore(SlotPrize prize) const;
    /// Empty for an empty slot.
    std::string Picture(SlotPrize prize) const;
    /// Of a Coin, Elixir or Xp slot.
    Reward WalletPrize(SlotPrize prize, int factorValue) const;
    /// Pays what a slot that is not empty holds besides its points, times the stake.
    engine::Task<> PayPrize(SlotPrize prize, int factorValue, engine::Duration length, engine::Duration countIn = {});
    /// Pays a slot that is not empty, times the stake: first its prize, then its points.
    engine::Task<> Pay(SlotPrize prize, int points, int factorValue, Pace pace);

    Amounts amounts;

private:
    SideLeagueFrame& frame;
};

}  // namespace game
