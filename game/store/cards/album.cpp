/*
 * Turns the manifest of a card bundle into a flat list of 81 cards, and counts and scores a
 * player's copies against such a list. Cards and copies share the same album numbers, so position
 * n of the copies belongs to card n, and a set is nine neighbours in either.
 */
#include "game/store/cards/album.h"

#include <algorithm>

#include "engine/bundle.h"
#include "game/core/json.h"

namespace game {
namespace {

std::vector<Json> Exactly(int count, const Json& list) {
    std::vector<Json> items = list.Items();
    if (std::ssize(items) != count) throw engine::BundleError("an album has nine sets of nine cards");
    return items;
}

}  // namespace

std::vector<Card> ReadCards(const engine::Bundle& bundle, Language language) {
    std::vector<Card> cards;
    for (const Json& set : Exactly(SetCount, Json::Parse(bundle.Manifest())["sets"])) {
        for (const Json& card : Exactly(CardsPerSet, set["cards"])) {
            const auto picture = card["picture"].As<std::string>();
            const int stars = card["stars"].As<int>();
            if (stars < 1 || stars > MostStars) throw engine::BundleError("a card has one to five stars");
            cards.push_back({card["names"].As<std::vector<std::string>>().at(static_cast<size_t>(language)),
                             bundle.Picture(picture), stars, set["setColor"].As<std::string>()});
        }
    }
    return cards;
}

int CountFound(std::span<const int> copies) {
    return static_cast<int>(std::ranges::count_if(copies, [](int count) { return count > 0; }));
}

std::span<const int> CopiesOfSet(std::span<const int> cardFound, int setIndex) {
    // Set 8 ends at 9 × 9 = 81 and fits the whole album; set 9 would need 90 entries and throws.
    if (setIndex < 0 || (setIndex + 1) * CardsPerSet > std::ssize(cardFound)) throw std::out_of_range("no such set");
    return cardFound.subspan(static_cast<size_t>(setIndex * CardsPerSet), CardsPerSet);
}

int64_t CardScoring::CalculateTotalScore(std::span<const Card> cards, std::span<const int> cardFound) const {
    int64_t score = 0;
    for (size_t number = 0; number < std::min(cards.size(), cardFound.size()); ++number) {
        const int64_t copies = cardFound[number];
        // The first copy pays scoreX per star and each further one pays 1, the same as adding up
        // ProcessStars: 4 stars, 3 copies and a scoreX of 5 give 4 × (3 + 5 - 1) = 28, or 20 + 4 +
        // 4.
        if (copies > 0) score += cards[number].starCount * (copies + scoreX - 1);
    }
    // Unlike the loop above, this one needs all 81 counts, as CopiesOfSet throws on a shorter
    // list.
    for (int set = 0; set < SetCount; ++set) {
        if (CountFound(CopiesOfSet(cardFound, set)) == CardsPerSet) score += scoreSet;
    }
    return CountFound(cardFound) == AlbumSize ? score + scoreSetTotal : score;
}

}  // namespace game
