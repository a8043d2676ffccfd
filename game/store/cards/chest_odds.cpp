/*
 * Turns the text of chest odds into whole weights and draws album cards by them. `FindOdds` picks
 * an entry from the parsed list, `WeightsOf` makes weights of it, and `WeightedRandomSelection`
 * draws with those among the cards that the chest's profile admits. No state is kept between
 * calls: the profiles are constant and the caller brings the random source.
 */
#include "game/store/cards/chest_odds.h"

#include <algorithm>

#include "engine/random.h"
#include "game/core/json.h"
#include "game/core/numbers.h"

namespace game {
namespace {

// Whole weights keep one decimal of a percent: 2.5% weighs 25, while 0.05% is cut to 0.
constexpr float WeightPerPercent = 10;

// Looked up by position, so the rows must stay in the order of `ChestType`.
constexpr auto Profiles = std::to_array<ChestProfile>({
    {.nameTag = "chestWooden", .cardCount = 2, .fewestStars = 1, .mostStars = 2},
    {.nameTag = "chestGreen", .cardCount = 4, .fewestStars = 1, .mostStars = 3},
    {.nameTag = "chestGolden", .cardCount = 4, .fewestStars = 1, .mostStars = 3},
    {.nameTag = "chestChance", .cardCount = 4, .fewestStars = 2, .mostStars = 4},
    {.nameTag = "chestMagical", .cardCount = 6, .fewestStars = 2, .mostStars = 5},
    {.nameTag = "chestBlue", .cardCount = 6, .fewestStars = 2, .mostStars = 5},
    {.nameTag = "chestHero", .cardCount = 6, .fewestStars = 3, .mostStars = 5},
    {.nameTag = "chestRed", .cardCount = 8, .fewestStars = 3, .mostStars = 5},
    {.nameTag = "chestDragon", .cardCount = 8, .fewestStars = 3, .mostStars = 5},
    {.nameTag = "chestVask", .cardCount = 8, .fewestStars = 1, .mostStars = 5},
});

}  // namespace

const ChestProfile& ProfileOf(ChestType type) {
    return Profiles.at(static_cast<size_t>(type));
}

std::vector<ChestStarProbability> ParseChestProbabilitiesFromJson(std::string_view text) {
    std::vector<ChestStarProbability> list;
    for (const Json& item : Json::Parse(text).Items()) {
        ChestStarProbability& odds = list.emplace_back();
        odds.chestType =
            ChestTypeNames.Find(item["chestType"].As<std::string>(), LetterCase::Ignore).value_or(ChestType::Wooden);
        for (const Json& star : item["starProbabilities"].As<std::vector<Json>>()) {
            odds.starProbabilities.push_back({star["starCount"].As<int>(), star["probability"].As<float>()});
        }
        // Being stable, the sort leaves two entries for one star count in the order of the text,
        // and `WeightsOf` takes the first.
        std::ranges::stable_sort(odds.starProbabilities, {}, &StarProbability::starCount);
    }
    return list;
}

const ChestStarProbability* FindOdds(std::span<const ChestStarProbability> list, ChestType type) {
    const auto found = std::ranges::find(list, type, &ChestStarProbability::chestType);
    return found == list.end() ? nullptr : &*found;
}

StarWeights WeightsOf(const ChestStarProbability& odds) {
    StarWeights weights{};
    for (int stars = 1; int& weight : weights) {
        const auto found = std::ranges::find(odds.starProbabilities, stars++, &StarProbability::starCount);
        if (found == odds.starProbabilities.end()) continue;
        weight = std::max(0, Truncate<int>(found->probability * WeightPerPercent));
    }
    return weights;
}

// The weight counts for each card, not for a star level as a whole. With weights 700 and 300,
// three one-star cards and one two-star card run up to 700, 1400, 2100 and 2400, so the two-star
// card has 300 chances in 2400.
std::optional<int> WeightedRandomSelection(std::span<const Card> cards, ChestType type, const StarWeights& starWeights,
                                           engine::Random& random) {
    struct Candidate {
        int number;
        int64_t runningWeight;
    };
    const ChestProfile& chest = ProfileOf(type);
    std::vector<Candidate> validCards;
    int64_t total = 0;
    for (int number = 0; number < std::ssize(cards); ++number) {
        const int stars = cards[static_cast<size_t>(number)].starCount;
        // The profile's range also keeps the index below within the weights.
        if (stars < chest.fewestStars || stars > chest.mostStars) continue;
        total += starWeights.at(static_cast<size_t>(stars - 1));
        validCards.push_back({number, total});
    }
    if (validCards.empty()) return std::nullopt;

    // Takes the first running weight above the roll: of 700 and 1400, a roll of 699 gives the
    // first card and 700 the second. A card of weight 0 repeats the sum before it and is passed
    // over.
    const auto winner = std::ranges::upper_bound(validCards, random.Range64(0, total), {}, &Candidate::runningWeight);
    return winner == validCards.end() ? validCards.back().number : winner->number;
}

}  // namespace game
