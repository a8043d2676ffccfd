/*
 * Turns the words and counts of the deal tables into rewards, catalogue indexes and rocket prizes.
 * A word first becomes a DealRewardType through SetType; GoodsOf and ProductOf then split the
 * types into goods and real-money products, and Free is neither. Much of this is arithmetic on
 * enum positions, so the order of the enumerators matters. Nothing is stored or paid here.
 */
#include "game/events/deal/deal_rules.h"

#include <algorithm>

#include "game/slot/materials.h"
#include "game/store/catalogue/products.h"

namespace game {
namespace {

// In the order of DealRewardType, because SetType casts the position found to the enum:
// "ChestDragon" is at 14, which is Dragon. A word added or moved here needs the same change there.
constexpr std::string_view typeWords[] = {"Elixir",    "Coin",      "Food",        "Xp",       "Token",     "Wood",
                                          "Brick",     "Plaster",   "Cement",      "Soil",     "Stone",     "Tile",
                                          "Chance",    "Hero",      "ChestDragon", "Free",     "Purchase1", "Purchase2",
                                          "Purchase3", "Purchase4", "Purchase5",   "Purchase6"};

int Distance(DealRewardType from, DealRewardType to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

}  // namespace

DealRewardType SetType(std::string_view word) {
    const auto found = std::ranges::find(typeWords, word);
    return found == std::end(typeWords) ? DealRewardType::Brick : static_cast<DealRewardType>(found - typeWords);
}

std::optional<Reward> GoodsOf(DealRewardType type, int64_t count) {
    using enum DealRewardType;
    switch (type) {
        case Elixir: return Reward{RewardKind::Elixir, count};
        case Coin: return Reward{RewardKind::Coin, count};
        case Food: return Reward{RewardKind::Food, count};
        case Xp: return Reward{RewardKind::Xp, count};
        case Token: return Reward{RewardKind::Token, count};
        // A chest takes no count: the number in the row is not passed on.
        case Chance: return Reward::Chest(ChestType::Chance);
        case Hero: return Reward::Chest(ChestType::Hero);
        case Dragon: return Reward::Chest(ChestType::Dragon);
        default: break;
    }
    // Wood gives 0 and Tile 6. Free gives 10 and Purchase1 11, which IsMaterial must refuse for
    // them to come out as no goods.
    const int material = Distance(Wood, type);
    return IsMaterial(material) ? std::optional(Reward{MaterialKind(material), count}) : std::nullopt;
}

std::optional<int> ProductOf(DealRewardType type) {
    // The purchases have to stay last in the enum, as everything from Purchase1 on counts as a
    // product. Purchase3 becomes DealPacks + 2.
    if (type < DealRewardType::Purchase1) return std::nullopt;
    return products::DealPacks + Distance(DealRewardType::Purchase1, type);
}

std::vector<Reward> RewardsOf(const DealData& deal) {
    std::vector<Reward> rewards;
    for (const auto& [word, count] :
         {std::pair(deal.RewardType1, deal.RewardCount1), std::pair(deal.RewardType2, deal.RewardCount2),
          std::pair(deal.RewardType3, deal.RewardCount3)}) {
        const auto goods = GoodsOf(SetType(word), count);
        // An unknown word reads as Brick and so does yield goods; it is the count that marks a
        // slot as empty.
        if (goods && count > 0) rewards.push_back(*goods);
    }
    return rewards;
}

bool IsItemLevel(const DealLevelData& level) {
    return level.DealRewardType == "Item";
}

Reward RocketPrize(std::span<const DealLevelData> dealLevelList, int level, int itemSetCount,
                   const MainSaveData& save) {
    if (level < 0 || level >= std::ssize(dealLevelList)) throw std::out_of_range("no such rocket level");
    const DealLevelData& row = dealLevelList[static_cast<size_t>(level)];
    if (!IsItemLevel(row)) return GoodsOf(SetType(row.DealRewardType), row.DealRewardCount).value_or(Reward{});

    const auto itemSetInBucket = static_cast<int>(std::ranges::count_if(dealLevelList, IsItemLevel));
    // Counts down to the scarcest: with three material levels, counts of 0, 1 and 2 before them
    // give positions 2, 1 and 0. The clamp keeps the position inside the list when the track has
    // more such levels than there are materials.
    const int position = std::clamp(itemSetInBucket - itemSetCount - 1, 0, MaterialCount - 1);
    return {MaterialKind(MaterialsByScarcity(save)[static_cast<size_t>(position)]), row.DealRewardCount};
}

}  // namespace game
