/*
 * Checks album scoring, the reading of chest odds and the weighted draw, mostly against one
 * generated album whose star counts follow from the card numbers. Expected scores can therefore be
 * worked out by hand, and the draw is forced where one exact card is expected.
 */
#include <gmock/gmock.h>

#include "engine/random.h"
#include "game/store/cards/chest_odds.h"

namespace game {
namespace {

/// Card n has n % 5 + 1 stars.
std::vector<Card> TestAlbum() {
    std::vector<Card> cards(AlbumSize);
    for (int number = 0; Card & card : cards) card.starCount = number++ % MostStars + 1;
    return cards;
}

TEST(Cards, ScoreCountsFirstCopiesDoublesSetsAndTheAlbum) {
    const CardScoring scoring{3, 1000, 10000};
    const auto score = [&](const std::vector<int>& copies) { return scoring.CalculateTotalScore(TestAlbum(), copies); };
    std::vector<int> copies(AlbumSize);
    // Card 3 has 4 stars: its first copy gives 4 * 3 and the double 4 more, so 16. A full first
    // set holds 25 stars, the whole album 241.
    copies[3] = 2;
    EXPECT_EQ(score(copies), 16);
    std::fill_n(copies.begin(), CardsPerSet, 1);
    EXPECT_EQ(score(copies), 25 * 3 + 1000);
    copies.assign(AlbumSize, 1);
    EXPECT_EQ(score(copies), 241 * 3 + 9 * 1000 + 10000);
    copies.back() = 0;
    EXPECT_EQ(score(copies), 240 * 3 + 8 * 1000);
}

TEST(Cards, OddsAreReadInAnyCaseAndCutToWeights) {
    const auto list = ParseChestProbabilitiesFromJson(R"([
        {"chestType": "gOLDEN", "starProbabilities": [{"starCount": 3, "probability": 0.15},
            {"starCount": 1, "probability": 12.5}, {"starCount": 1, "probability": 99}]},
        {"chestType": "Cardboard", "starProbabilities": [{"starCount": 2, "probability": 7}]}])");
    // Weights are ten times the probability with the fraction cut, so 0.15 gives 1. The first
    // entry for a star count wins, and the later 99 is ignored.
    EXPECT_EQ(WeightsOf(*FindOdds(list, ChestType::Golden)), (StarWeights{125, 0, 1, 0, 0}));
    EXPECT_EQ(WeightsOf(*FindOdds(list, ChestType::Wooden)), (StarWeights{0, 70, 0, 0, 0}));
    EXPECT_EQ(FindOdds(list, ChestType::Red), nullptr);
}

TEST(Cards, TheDrawWalksTheAllowedCardsByWeight) {
    const struct {
        ChestType chest;
        StarWeights weights;
        int draw;
        int number;
    } cases[] = {
        {ChestType::Wooden, {10, 5, 99, 99, 99}, 9, 0},  {ChestType::Wooden, {10, 5, 99, 99, 99}, 10, 1},
        {ChestType::Wooden, {10, 5, 99, 99, 99}, 15, 5}, {ChestType::Hero, {99, 99, 0, 0, 1}, 0, 4},
        {ChestType::Hero, {99, 99, 0, 0, 0}, 0, 79},
    };
    // For Wooden, cards 0, 1 and 5 weigh 10, 5 and 10, so draw 15 reaches card 5. When the stars
    // Hero allows all weigh 0, the last allowed card, 79, is given.
    for (const auto& [chest, weights, draw, number] : cases) {
        engine::Random random(1);
        random.Force(draw);
        EXPECT_EQ(WeightedRandomSelection(TestAlbum(), chest, weights, random), number);
    }
    engine::Random random(1);
    EXPECT_EQ(WeightedRandomSelection({}, ChestType::Vask, {1, 1, 1, 1, 1}, random), std::nullopt);
}

}  // namespace
}  // namespace game
