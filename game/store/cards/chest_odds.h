#pragma once

#include <array>
#include <optional>

#include "game/core/chest_type.h"
#include "game/store/cards/album.h"

namespace engine {
class Random;
}

namespace game {

/// What a kind of chest holds.
struct ChestProfile {
    std::string_view nameTag;
    int cardCount;
    int fewestStars;
    int mostStars;

    int Cards(bool festival) const { return festival ? cardCount * 3 / 2 : cardCount; }
};

const ChestProfile& ProfileOf(ChestType type);

struct StarProbability {
    int starCount = 0;
    float probability = 0;
};

/// The odds of one kind of chest, the fewest stars first.
struct ChestStarProbability {
    ChestType chestType = ChestType::Wooden;
    std::vector<StarProbability> starProbabilities;
};

/// A name that is no chest's counts as Wooden. Throws JsonError.
std::vector<ChestStarProbability> ParseChestProbabilitiesFromJson(std::string_view text);
/// The first entry of that type; null when there is none.
const ChestStarProbability* FindOdds(std::span<const ChestStarProbability> list, ChestType type);

/// The weight in the draw of one card of one to five stars.
using StarWeights = std::array<int, MostStars>;
StarWeights WeightsOf(const ChestStarProbability& odds);

/// The album number of a card that the chest may hold: the last such card when all weigh nothing, and none when the
/// album has no such card.
std::optional<int> WeightedRandomSelection(std::span<const Card> cards, ChestType type, const StarWeights& starWeights,
                                           engine::Random& random);

}  // namespace game
