#pragma once

#include "game/slot/manager.h"

namespace game {

/// How the prizes of a wheel grow: first with the player level, then with the village.
struct WheelGrowth {
    VipRewardFactor vip;
    VipRewardFactor village;

    static WheelGrowth OfDailyWheel(const engine::Prefs& prefs);
    static WheelGrowth OfTokenWheel(const engine::Prefs& prefs);

    int64_t Grow(int64_t amount, const MainSaveData& save) const {
        return village.Grow(vip.Grow(amount, save.UserVipType), save.VillageNumber);
    }
};

/// Tells the player how a wheel's prizes grow. Its layout is store/WheelFactors.
struct WheelFactors : ui::Group {
    using Group::Group;
    void Set(const Manager& owner, const WheelGrowth& growth);

    ui::Label factorTextVip{*this, "factorTextVip"};
    ui::Label factorLevelTextVip{*this, "factorLevelTextVip"};
    ui::Label factorTextVillage{*this, "factorTextVillage"};
    ui::Label factorLevelTextVillage{*this, "factorLevelTextVillage"};
};

}  // namespace game
