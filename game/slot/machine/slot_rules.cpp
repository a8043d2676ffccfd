/*
 * Works out which symbols a spin yields and what coins they pay, keeping no state between calls:
 * whatever varies comes in as an argument, the random source included. Early spins can read a
 * fixed script, while forced triples come from weights that DrawWeights parses and SelectSymbol
 * matches to a roll. SimulateDraws runs that pair over many spins to count the outcomes. Prizes
 * follow tables indexed by how many of a symbol came up.
 */
#include "game/slot/machine/slot_rules.h"

#include <numeric>

#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

/// The results of spins 2 to 49, ten to a line: Coin, coin Pack, Shield, Elixir, Attack, Raid, or by chance.
constexpr std::array<std::string_view, LastScriptedSpin> openingScript{
    "PCP", "PPP", "CPP", "AAA", "",    "SSS", "PPP", "AAA", "",    "PPP",  //
    "EEE", "PCP", "PPP", "PPC", "RRR", "PCP", "CCC", "PPP", "SSS", "EEE",  //
    "PCP", "RRR", "CPP", "PPC", "PPP", "AAA", "PCP", "SSS", "RRR", "PCP",  //
    "PPP", "SSS", "EEE", "PCP", "CCC", "PPP", "PCP", "CPP", "PPC", "AAA",  //
    "PPP", "PCP", "AAA", "SSS", "PCP", "EEE", "PCP", "RRR",
};

// The amount before the bet is base plus perVillage times the village number, held to cap. Two
// coins at village 3 give 9,000 + 2,000 * 3 = 15,000.
struct PrizeRule {
    int64_t base;
    int64_t perVillage;
    int64_t cap;
    int burstRate;
};

/// For one, two and three of the symbol.
using PrizeRules = std::array<PrizeRule, 3>;
constexpr PrizeRules coinRules{{{4'000, 1'000, 25'000, 50}, {9'000, 2'000, 50'000, 75}, {20'000, 5'000, 250'000, 125}}};
constexpr PrizeRules coinPackRules{
    {{14'000, 4'000, 100'000, 100}, {34'000, 9'000, 150'000, 160}, {80'000, 10'000, 1'000'000, 250}}};

float& WeightOf(std::vector<float>& weights, ItmType kind) {
    return weights.at(static_cast<size_t>(kind));
}

}  // namespace

std::optional<SlotResult> ScriptedResultAfter(int spin) {
    if (spin < 1 || spin > LastScriptedSpin) return std::nullopt;
    const std::string_view letters = openingScript.at(static_cast<size_t>(spin - 1));
    if (letters.empty()) return std::nullopt;

    // A letter's position in the string is its ItmType value, S being 2 for Shield, so the two
    // orders must match.
    const auto kind = [&](size_t reel) { return static_cast<ItmType>(std::string_view("CPSEAR").find(letters[reel])); };
    return SlotResult{{kind(0), kind(1), kind(2)}};
}

std::vector<float> DrawWeights(std::string_view chanceConfig, int cadence) {
    std::vector<float> weights;
    for (const std::string& piece : Split(chanceConfig, "-")) weights.push_back(static_cast<float>(Parse<int>(piece)));

    // From 100,000 to 1,000,000 inclusive the weights stay as parsed. A Raid weight of 40 becomes
    // 30 above that range and 50 below it.
    if (cadence > 1'000'000) {
        WeightOf(weights, ItmType::Elixir) *= 0.75f;
        WeightOf(weights, ItmType::Raid) *= 0.75f;
    } else if (cadence < 100'000) {
        WeightOf(weights, ItmType::Attack) *= 1.25f;
        WeightOf(weights, ItmType::Raid) *= 1.25f;
    }
    return weights;
}

int SelectSymbol(const std::vector<float>& weights, float roll, bool isEventActive) {
    float sum = 0;
    for (int index = 0; const float weight : weights) {
        // With weights 10, 20, 30 and a roll of 25 the sums run 10, 30, so index 1 wins.
        if ((sum += weight) >= roll) {
            return index == static_cast<int>(ItmType::Event) && !isEventActive ? static_cast<int>(ItmType::CoinPack)
                                                                               : index;
        }
        ++index;
    }
    // Reached when the roll exceeds the whole sum, or when there are no weights.
    return static_cast<int>(ItmType::Coin);
}

std::array<int, 7> SimulateDraws(DrawSettings settings, int spins, engine::Random& random) {
    std::array<int, 7> counts{};
    for (int spin = 1; spin <= spins; ++spin) {
        const int cadence = SaturatingAdd(settings.baseCoef, settings.randomCoef);
        // The zero test comes first, as a remainder by zero is undefined. A cadence of 5 forces
        // spin 5, after which randomCoef is drawn anew.
        if (cadence == 0 || spin % cadence != 0) {
            if (settings.isEventActive) ++counts.at(static_cast<size_t>(ItmType::Event));
            continue;
        }
        const std::vector<float> weights = DrawWeights(settings.chanceConfig, cadence);
        const float roll = random.Between(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
        ++counts.at(static_cast<size_t>(SelectSymbol(weights, roll, settings.isEventActive)));
        settings.randomCoef = random.Range(0, settings.maxCapSlot);
    }
    return counts;
}

std::optional<CoinPrize> CoinPrizeOf(const SlotResult& result, int village, int bet) {
    std::optional<CoinPrize> prize;
    // The bet multiplies the running amount at each step, so coins beside coin packs are multiplied twice.
    for (const auto& [kind, rules] :
         {std::pair(ItmType::Coin, coinRules), std::pair(ItmType::CoinPack, coinPackRules)}) {
        if (result.Count(kind) == 0) continue;
        const PrizeRule& rule = rules.at(static_cast<size_t>(result.Count(kind) - 1));
        // Coin, pack, coin at village 0 and bet 2: the coins give 18,000, and the pack makes
        // (18,000 + 14,000) * 2 = 64,000. The cap covers the sum carried over too, but before the
        // bet.
        const int64_t sum = (prize ? prize->coins : 0) + rule.base + rule.perVillage * village;
        prize = CoinPrize{std::min(sum, rule.cap) * bet, rule.burstRate};
    }
    return prize;
}

CoinPrize FallbackPrize(int village, int bet) {
    return {SaturatingMultiply(int64_t{1'000} * village + 2'000, bet), 35};
}

}  // namespace game
