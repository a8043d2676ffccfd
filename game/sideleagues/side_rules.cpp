/*
 * Holds the sums behind the side leagues: configuration fields, prizes, purchase conditions,
 * boosters, stakes and sliders. Dash-separated text becomes numbers through ConfigFields, and the
 * other rules work on values they are given, without changing any shared state.
 */
#include "game/sideleagues/side_rules.h"

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

constexpr int sliderUnit = 10;

float Share(int percent) {
    return static_cast<float>(percent) / 100;
}

/// value × factor, cut to a multiple of `unit`.
int GrowInUnits(int value, float factor, int unit) {
    // 25 × 1.5 in units of 10 is 3.75 units, cut to 3, which gives 30. The unit must not be 0.
    return CheckedMultiply(Truncate<int>(factor * static_cast<float>(value) / static_cast<float>(unit)), unit);
}

}  // namespace

// Each dash separates, so a field cannot hold a negative number.
ConfigFields::ConfigFields(std::string_view text) : fields(Split(TrimEnd(text), "-")) {}

std::string ConfigFields::Text(int index) const {
    if (index >= Size()) throw std::out_of_range(fmt::format("\"{}\" has too few fields", Join(fields, "-")));
    return Trim(fields.at(static_cast<size_t>(index)));
}

int ConfigFields::Int(int index) const {
    return MireUtility::StrToInt(Text(index));
}

float ConfigFields::Float(int index) const {
    return MireUtility::StrToFloat(Text(index));
}

std::vector<int> ConfigFields::Ints(int first) const {
    std::vector<int> numbers;
    // A `first` past the end gives an empty list, where Int would throw.
    for (int index = first; index < Size(); ++index) numbers.push_back(Int(index));
    return numbers;
}

Reward RewardBases::Of(RewardKind kind, int factorValue) const {
    switch (kind) {
        case RewardKind::Coin: return {kind, SaturatingMultiply(coinBase1, factorValue)};
        case RewardKind::Elixir: return {kind, SaturatingMultiply(elixirBase1, factorValue)};
        case RewardKind::Xp: return {kind, SaturatingMultiply(xpBase1, factorValue)};
        default: return {kind, 0};
    }
}

LeagueCondition ConditionAt(const BuyRules& rules, TimeSpan left, bool chargeLeague) {
    const int64_t minutes = left.WholeSeconds() / 60;
    const bool closing = minutes < rules.leagueBuyConditionLastMinute2;
    const bool live = closing && minutes >= 1;
    const int sum = SaturatingAdd(rules.leagueBuyCondition, left.Days());

    // The cap is tested before the last minutes, so it wins over them. With a base of 3 and a
    // maximum of 10, 4 days left give 7, and 8 days give 10.
    if (sum > rules.leagueBuyConditionMax) return {rules.leagueBuyConditionMax, false, live};
    if (minutes < rules.leagueBuyConditionLastMinute) return {1, true, live};
    if (closing) return {chargeLeague ? 1 : 2, true, live};
    return {sum, false, live};
}

bool MayBuy(const BuyRules& rules, int buyCondition, int rank, TimeSpan left) {
    // The rank must lie beyond the condition: at 7, rank 8 may buy and rank 7 may not. A rank of 0
    // is refused.
    return rank >= 1 && rank > buyCondition && left.TotalMinutes() > rules.leagueBuyConditionMin;
}

int64_t Booster::Extra(BoosterType type, int64_t amount) const {
    // Gives the addition alone: a value of 50 on 200 is 100.
    return boosterType == type ? Scale(amount, Share(boosterValue)) : 0;
}

std::vector<int> Booster::Raise(std::vector<int> factors) const {
    if (boosterType != BoosterType::BoosterFactor) return factors;
    for (int& factor : factors) {
        // A stake of 1 stays, so the lowest stake remains payable; at 50 percent, 4 becomes 6.
        if (factor != 1) factor = Narrow<int>(Scale(factor, Share(boosterValue) + 1));
    }
    return factors;
}

int NextFactor(const std::vector<int>& factors, int factor) {
    auto found = std::find(factors.begin(), factors.end(), factor);
    // In {1, 2, 5}, 1 leads to 2, while 5 and the unlisted 3 lead to 1. An empty list throws from
    // at().
    return found == factors.end() || factor == factors.back() ? factors.at(0) : *++found;
}

SliderRules SliderRules::Read(const ConfigFields& fields) {
    const SliderRules rules{fields.Int(0), fields.Int(1), fields.Float(2), fields.Float(3), fields.Int(4)};
    // A smaller base could be cut to nothing: 5 × 1.5 is less than one unit of 10.
    if (rules.sliderValueBase < sliderUnit || rules.sliderValueFactor < 1) {
        throw std::invalid_argument("a slider holds at least 10 and never shrinks");
    }
    return rules;
}

SliderLevel SliderRules::After(SliderLevel level, int unit) const {
    // The reward is capped after the cut, so at its maximum it need not be a multiple of `unit`.
    return {GrowInUnits(level.sliderValueMax, sliderValueFactor, sliderUnit),
            std::min(GrowInUnits(level.sliderRewardValue, sliderRewardFactor, unit), sliderRewardValueMax)};
}

}  // namespace game
