/*
 * Builds a wheel's growth from its settings and writes the steps and factors on labels. The daily
 * wheel keeps each pair as text and the token wheel as separate numbers, and both end up in the
 * same WheelGrowth.
 */
#include "game/store/wheels/wheel_growth.h"

#include "game/core/config/store_config.h"
#include "game/core/texts.h"

namespace game {
namespace {

/// Reads "step-factor". What cannot be read makes nothing grow.
VipRewardFactor ReadFactor(const std::string& stored, const char* whenEmpty) {
    const std::vector<std::string> fields = Split(stored.empty() ? whenEmpty : stored, "-");
    // "25-1.4" gives step 25 and factor 1.4. The default stands in for empty text only; text
    // without a dash gets factor 1, as does a second field that is no number.
    if (fields.size() < 2) return {0, 1};
    return {MireUtility::StrToInt(fields[0]), TryParse<float>(fields[1]).value_or(1)};
}

}  // namespace

WheelGrowth WheelGrowth::OfDailyWheel(const engine::Prefs& prefs) {
    const DailyWheelConfig config = DailyWheelConfig::Read(prefs);
    return {ReadFactor(config.vipFactor, "15-1.2"), ReadFactor(config.villageFactor, "25-1.4")};
}

WheelGrowth WheelGrowth::OfTokenWheel(const engine::Prefs& prefs) {
    const TokenConfig config = TokenConfig::Read(prefs);
    return {{config.vipFactorCount, config.vipFactor}, {config.villageFactorCount, config.villageFactor}};
}

void WheelFactors::Set(const Manager& owner, const WheelGrowth& growth) {
    factorTextVip.Set(fmt::format("×{}", growth.vip.factor));
    factorLevelTextVip.Set(owner.Localize().Format("wheelEveryLevels", growth.vip.step));
    factorTextVillage.Set(fmt::format("×{}", growth.village.factor));
    factorLevelTextVillage.Set(owner.Localize().Format("wheelEveryVillages", growth.village.step));
}

}  // namespace game
