#pragma once

#include <array>
#include <optional>

#include "engine/random.h"

namespace game::alchemy {

/// The faces of the dice, and the symbols of the reels.
enum class ItmType { Coin, Elixir, Xp, Energy, Owl, Alchemist };
using Faces = std::array<ItmType, 3>;

/// The throws that score, in the order of the score table.
enum class Recipe {
    Mixed,
    ThreeCoins,
    ThreeXp,
    ThreeElixirs,
    OneAlchemist,
    ThreeEnergies,
    TwoAlchemists,
    ThreeOwls,
    ThreeAlchemists,
};
inline constexpr int recipeCount = 9;

ItmType DrawFace(engine::Random& random);
/// Now and then, the first die decides all three.
Faces DrawThrow(engine::Random& random);
std::optional<Recipe> AnalyzeDiceResult(const Faces& faces);
/// One of the throws that make up the recipe.
Faces DrawExample(Recipe recipe, engine::Random& random);

}  // namespace game::alchemy
