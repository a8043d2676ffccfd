#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "game/slot/machine/symbols.h"

// The slot machine's arithmetic, free of scenes and screens.
namespace game {

/// The last spin after which the next result comes from the opening script.
inline constexpr int LastScriptedSpin = 48;

/// The result that the opening script places after the given spin; none where it leaves the result to chance.
std::optional<SlotResult> ScriptedResultAfter(int spin);

/// The weights of a forced triple, one for each symbol, adjusted by the cadence. Throws for an unreadable text, and
/// for one that lacks a weight which the cadence adjusts.
std::vector<float> DrawWeights(std::string_view chanceConfig, int cadence);

/// The first symbol whose running sum of weights reaches the roll. Without a weekly event, its share goes to CoinPack.
int SelectSymbol(const std::vector<float>& weights, float roll, bool isEventActive);

/// What the weighted draw goes by.
struct DrawSettings {
    std::string_view chanceConfig;
    int baseCoef = 0;
    int maxCapSlot = 0;
    int randomCoef = 0;
    bool isEventActive = false;
};

/// How often each symbol is forced in so many spins. While the weekly event runs, a spin without a forced triple counts
/// for its symbol. Throws like DrawWeights.
std::array<int, 7> SimulateDraws(DrawSettings settings, int spins, engine::Random& random);

struct CoinPrize {
    int64_t coins = 0;
    /// How lively the burst of coins is.
    int burstRate = 0;
};

/// What the coins and coin packs of a result pay; none when it has neither.
std::optional<CoinPrize> CoinPrizeOf(const SlotResult& result, int village, int bet);

/// What a result pays that pays nothing else.
CoinPrize FallbackPrize(int village, int bet);

}  // namespace game
