#include "game/slot/machine/bet_ladder.h"

#include "game/core/numbers.h"

namespace game {

// Walks up from the first bet and stops at the first level the balance misses. With bets 1, 2, 3,
// 5 and levels 5, 20, 50, a balance of 20 gives index 2, the bet 3. An empty ladder gives 0.
int BetLadder::MaxMode(int64_t elixir) const {
    size_t open = 0;
    while (open + 1 < modeState.size() && open < modeLevel.size() && elixir >= modeLevel[open]) ++open;
    return static_cast<int>(open);
}

int BetAcceleration::Raise(int bet) const {
    // The share follows the running bet, so steps compound: 1,000 at 10 and 20 percent becomes
    // 1,100, then 1,320.
    const auto share = [&](size_t index) { return int64_t{bet} * percents.at(index) / 100; };
    if (tier == 1) return CheckedAdd(bet, NumberProcess(share(0)));

    const size_t steps = tier == 2 ? 2 : tier == 3 ? 4 : 0;
    for (size_t step = 0; step < steps; ++step) bet = NumberProcess(bet + share(step));
    return bet;
}

int NumberProcess(int64_t bet) {
    constexpr SizeBand bands[] = {{101, 10},
                                  {10'001, 100},
                                  {100'001, 1'000},
                                  {1'000'001, 10'000},
                                  {10'000'001, 100'000},
                                  {100'000'001, 1'000'000},
                                  {1'000'000'001, 10'000'000}};
    return Narrow<int>(RoundDownBySize(bet, bands));
}

}  // namespace game
