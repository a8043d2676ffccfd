#pragma once

#include <optional>
#include <span>

#include "game/core/rows/content_rows.h"
#include "game/slot/reward.h"

// What the deal event's tables mean, free of scenes and screens.
namespace game {

struct MainSaveData;

/// The words with which the tables name a price or a reward.
enum class DealRewardType {
    Elixir,
    Coin,
    Food,
    Xp,
    Token,
    Wood,
    Brick,
    Plaster,
    Cement,
    Soil,
    Stone,
    Tile,
    Chance,
    Hero,
    Dragon,
    Free,
    Purchase1,
    Purchase2,
    Purchase3,
    Purchase4,
    Purchase5,
    Purchase6
};

/// Brick for any word that it does not know.
DealRewardType SetType(std::string_view word);
/// None for the types that are only prices: Free and the purchases.
std::optional<Reward> GoodsOf(DealRewardType type, int64_t count);
/// The catalogue index of a purchase; none for the other types.
std::optional<int> ProductOf(DealRewardType type);
/// A deal's rewards, without its empty slots.
std::vector<Reward> RewardsOf(const DealData& deal);

/// Whether a level of the rocket track pays whichever material the player is short of.
bool IsItemLevel(const DealLevelData& level);
/// What a level pays now, when `itemSetCount` material levels come before it. The last of those pays the scarcest
/// material, the one before it the second scarcest, and so on.
Reward RocketPrize(std::span<const DealLevelData> dealLevelList, int level, int itemSetCount, const MainSaveData& save);

}  // namespace game
