#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game::hooks {

/// How an attack or a raid went.
enum class Strike { Attack, BlockedAttack, Raid, GoodRaid };

/// Points on their way from the reels to a feature's icon.
struct FlyIn {
    int64_t count = 0;
    std::string picture;
    /// The path of the widget that they fly to.
    std::string target;
};

/// A league or a duel that is scored from slot play.
class ScoreTaker {
public:
    virtual ~ScoreTaker() = default;

    /// A spin has spent this much elixir.
    virtual void AddElixirUse(int64_t /*elixir*/) {}
    /// Counts the strike, and keeps its points as the pending score.
    virtual void CountStrike(Strike strike) = 0;
    /// Takes the pending score times the bet into the save and sends it. None when there is no score or it does not
    /// count now; else the points that the turn shows flying in, later.
    virtual std::optional<FlyIn> PassScore(int bet) = 0;
};

/// The takers, in the order in which a turn hands its scores to them.
struct ScoreTakers {
    ScoreTaker* league = nullptr;
    ScoreTaker* miniLeague = nullptr;
    ScoreTaker* duel = nullptr;

    template <class Action>
    void ForEach(Action action) const {
        for (ScoreTaker* taker : {league, miniLeague, duel}) {
            if (taker) action(*taker);
        }
    }
};

}  // namespace game::hooks
