/*
 * Finds the picture and the word tag for a reward. The pictures sit in arrays indexed by the
 * enum's number, so their order must follow RewardKind and ChestType, and at() throws for a number
 * past the end.
 */
#include "game/slot/reward.h"

#include <array>

namespace game {

std::string PictureOf(RewardKind kind) {
    constexpr std::array pictures{"icon/coins",    "icon/elixir",    "icon/food",        "icon/xp",
                                  "icon/token",    "icon/charge",    "chest/wooden",     "icon/cards",
                                  "material/wood", "material/brick", "material/plaster", "material/cement",
                                  "material/soil", "material/stone", "material/tile",    "icon/ruby"};
    return pictures.at(static_cast<size_t>(kind));
}

std::string PictureOf(ChestType chest) {
    constexpr std::array pictures{"chest/wooden", "chest/green", "chest/golden", "chest/chance", "chest/magical",
                                  "chest/blue",   "chest/hero",  "chest/red",    "chest/dragon", "chest/vask"};
    return pictures.at(static_cast<size_t>(chest));
}

std::string PictureOf(const Reward& reward) {
    // For a chest, variant holds the ChestType and picks the exact picture: variant 2 gives
    // chest/golden, where the kind alone would give chest/wooden.
    return reward.kind == RewardKind::Chest ? PictureOf(static_cast<ChestType>(reward.variant))
                                            : PictureOf(reward.kind);
}

std::string_view WordTagOf(RewardKind kind) {
    switch (kind) {
        case RewardKind::Elixir: return "rewardDes1";
        case RewardKind::Coin: return "rewardDes2";
        case RewardKind::Food: return "rewardDes3";
        case RewardKind::Xp: return "rewardDes4";
        default: return "rewardDes5";
    }
}

}  // namespace game
