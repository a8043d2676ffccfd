/*
 * Checks how three dice become a recipe and how dice are drawn, with no scene or server. The
 * recipe reader comes first, because the test of the drawn examples relies on it as its judge.
 */
#include "game/sideleagues/alchemy/alchemy_rules.h"

#include <gtest/gtest.h>

namespace game::alchemy {
namespace {

using enum ItmType;

TEST(Alchemy, TellsTheRecipeOfAThrow) {
    const std::pair<Faces, std::optional<Recipe>> cases[] = {
        {{Alchemist, Alchemist, Owl}, Recipe::TwoAlchemists},
        {{Owl, Owl, Alchemist}, Recipe::OneAlchemist},
        {{Xp, Coin, Elixir}, Recipe::Mixed},
        {{Coin, Coin, Elixir}, std::nullopt},
        {{Coin, Elixir, Energy}, std::nullopt},
    };
    for (const auto& [faces, recipe] : cases) EXPECT_EQ(AnalyzeDiceResult(faces), recipe);
}

TEST(Alchemy, TheReelsShowTrueExamplesOfEachRecipe) {
    engine::Random random(1);
    for (int draw = 0; draw < 20 * recipeCount; ++draw) {
        const auto recipe = static_cast<Recipe>(draw % recipeCount);
        EXPECT_EQ(AnalyzeDiceResult(DrawExample(recipe, random)), recipe);
    }
}

// Each throw takes four forced draws. 4, 0 and 1 give Owl, Coin and Elixir; a fourth of 8 copies
// the first die over the others, while 7 leaves them.
TEST(Alchemy, OneDrawInFourteenMakesATripleOfTheFirstDie) {
    engine::Random random(1);
    for (const int draw : {4, 0, 1, 8, 4, 0, 1, 7}) random.Force(draw);
    EXPECT_EQ(DrawThrow(random), (Faces{Owl, Owl, Owl}));
    EXPECT_EQ(DrawThrow(random), (Faces{Owl, Coin, Elixir}));
}

}  // namespace
}  // namespace game::alchemy
