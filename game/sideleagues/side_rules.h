#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/dates.h"
#include "game/slot/reward.h"

namespace game {

/// The fields of a "-"-separated setting, counted from 0. Asking for one that is not there throws.
class ConfigFields {
public:
    explicit ConfigFields(std::string_view text);

    int Size() const { return static_cast<int>(fields.size()); }
    std::string Text(int index) const;
    /// 0 for a field that is no integer.
    int Int(int index) const;
    /// Throws for a field that is no number.
    float Float(int index) const;
    /// All fields from `first` on.
    std::vector<int> Ints(int first = 0) const;

private:
    std::vector<std::string> fields;
};

/// The amounts on which a mini-game bases its wallet prizes.
struct RewardBases {
    /// Coins, elixir or experience at that stake. Any other kind has no base, and comes to 0.
    Reward Of(RewardKind kind, int factorValue = 1) const;
    bool operator==(const RewardBases&) const = default;

    int64_t coinBase1 = 0;
    int64_t elixirBase1 = 0;
    int64_t xpBase1 = 0;
};

/// Who may still buy play currency. The best places may not, so that no league is simply bought.
struct BuyRules {
    int leagueBuyCondition = 0;
    /// Nobody buys with this many minutes left, or fewer.
    int leagueBuyConditionMin = 0;
    int leagueBuyConditionMax = 0;
    int leagueBuyConditionLastMinute = 0;
    int leagueBuyConditionLastMinute2 = 0;
};

/// What the time that is left allows.
struct LeagueCondition {
    /// Players of this rank or a better one may not buy.
    int buyCondition = 0;
    /// The booster is off.
    bool lastMinutes = false;
    bool liveBoard = false;

    bool operator==(const LeagueCondition&) const = default;
};

LeagueCondition ConditionAt(const BuyRules& rules, TimeSpan left, bool chargeLeague);
/// A rank below 1 is none.
bool MayBuy(const BuyRules& rules, int buyCondition, int rank, TimeSpan left);

enum class BoosterType { BoosterScore, BoosterFactor, BoosterCurrency, BoosterOff };

/// A bonus from the booster wheel.
struct Booster {
    BoosterType boosterType = BoosterType::BoosterOff;
    /// In percent.
    int boosterValue = 0;

    /// The extra on an amount, which is 0 unless the booster is of that type.
    int64_t Extra(BoosterType type, int64_t amount) const;
    /// The stakes as a factor booster raises them. A stake of 1 stays.
    std::vector<int> Raise(std::vector<int> factors) const;
};

/// The stake after `factor`; the first one after the last, and for one that is not in the list.
int NextFactor(const std::vector<int>& factors, int factor);

/// One filling of the slider: how much it holds, and what it pays.
struct SliderLevel {
    int sliderValueMax = 0;
    int sliderRewardValue = 0;

    bool operator==(const SliderLevel&) const = default;
};

/// How the slider grows.
struct SliderRules {
    /// Throws for values that would bring the capacity to 0.
    static SliderRules Read(const ConfigFields& fields);
    /// The reward is a multiple of `unit`, unless it is capped.
    SliderLevel After(SliderLevel level, int unit) const;

    int sliderValueBase = 0;
    int sliderRewardBase = 0;
    float sliderValueFactor = 0;
    float sliderRewardFactor = 0;
    int sliderRewardValueMax = 0;
};

}  // namespace game
