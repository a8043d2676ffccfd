/*
 * Draws throws of three dice and names the recipe, if any, that a throw makes. DrawExample goes
 * the other way, from a recipe to a throw that makes it. The functions keep no state, and chance
 * comes from the generator the caller passes in.
 */
#include "game/sideleagues/alchemy/alchemy_rules.h"

#include <algorithm>
#include <vector>

namespace game::alchemy {
namespace {

using enum ItmType;

// DrawFace casts the drawn number straight to ItmType, so this must equal the count of its
// enumerators.
constexpr int faceCount = 6;
constexpr int tripleOdds = 14;
constexpr int tripleDraw = 8;

// Each example must read back as its own recipe in AnalyzeDiceResult. Mixed lists all six orders,
// the alchemist recipes only a sample.
std::vector<Faces> ExamplesOf(Recipe recipe) {
    switch (recipe) {
        case Recipe::Mixed:
            return {{Coin, Elixir, Xp}, {Coin, Xp, Elixir}, {Elixir, Xp, Coin},
                    {Elixir, Coin, Xp}, {Xp, Elixir, Coin}, {Xp, Coin, Elixir}};
        case Recipe::ThreeCoins: return {{Coin, Coin, Coin}};
        case Recipe::ThreeXp: return {{Xp, Xp, Xp}};
        case Recipe::ThreeElixirs: return {{Elixir, Elixir, Elixir}};
        case Recipe::OneAlchemist:
            return {{Alchemist, Energy, Owl}, {Xp, Alchemist, Coin}, {Elixir, Energy, Alchemist}};
        case Recipe::ThreeEnergies: return {{Energy, Energy, Energy}};
        case Recipe::TwoAlchemists:
            return {{Alchemist, Energy, Alchemist}, {Xp, Alchemist, Alchemist}, {Alchemist, Alchemist, Owl}};
        case Recipe::ThreeOwls: return {{Owl, Owl, Owl}};
        case Recipe::ThreeAlchemists: return {{Alchemist, Alchemist, Alchemist}};
    }
    return {};
}

}  // namespace

ItmType DrawFace(engine::Random& random) {
    return static_cast<ItmType>(random.Range(0, faceCount));
}

Faces DrawThrow(engine::Random& random) {
    Faces faces{DrawFace(random), DrawFace(random), DrawFace(random)};
    // Owl, Coin, Xp turns into three owls here.
    if (random.Range(0, tripleOdds) == tripleDraw) faces[1] = faces[2] = faces[0];
    return faces;
}

// The conditions exclude one another, so a throw fits one recipe at most. Alchemist, Energy, Owl
// is OneAlchemist, while Coin, Coin, Xp scores nothing.
std::optional<Recipe> AnalyzeDiceResult(const Faces& faces) {
    const auto count = [&](ItmType type) { return std::count(faces.begin(), faces.end(), type); };
    if (count(Alchemist) == 3) return Recipe::ThreeAlchemists;
    if (count(Alchemist) == 2) return Recipe::TwoAlchemists;
    if (count(Alchemist) == 1) return Recipe::OneAlchemist;
    if (count(Owl) == 3) return Recipe::ThreeOwls;
    if (count(Energy) == 3) return Recipe::ThreeEnergies;
    if (count(Elixir) == 3) return Recipe::ThreeElixirs;
    if (count(Xp) == 3) return Recipe::ThreeXp;
    if (count(Coin) == 3) return Recipe::ThreeCoins;
    if (count(Coin) == 1 && count(Elixir) == 1 && count(Xp) == 1) return Recipe::Mixed;
    return std::nullopt;
}

Faces DrawExample(Recipe recipe, engine::Random& random) {
    const std::vector<Faces> examples = ExamplesOf(recipe);
    return random.Pick(examples);
}

}  // namespace game::alchemy
