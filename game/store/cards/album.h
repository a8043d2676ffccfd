#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/core/language.h"

namespace engine {
class Bundle;
}

namespace game {

inline constexpr int SetCount = 9;
inline constexpr int CardsPerSet = 9;
/// A card's album number is its set × 9 + its place in the set.
inline constexpr int AlbumSize = SetCount * CardsPerSet;
inline constexpr int MostStars = 5;

struct Card {
    std::string name;
    std::string picture;
    int starCount = 1;
    /// "#rrggbb".
    std::string setColor;
};

/// The cards of a bundle by album number. Throws unless it holds nine sets of nine, each of one to five stars and
/// drawn in a picture of the bundle.
std::vector<Card> ReadCards(const engine::Bundle& bundle, Language language);

/// How many different cards the copy counts stand for.
int CountFound(std::span<const int> copies);
/// The copy counts of one set, out of those of the whole album.
std::span<const int> CopiesOfSet(std::span<const int> cardFound, int setIndex);

/// What the card league pays for each star of a new card, for a complete set, and for the complete album.
struct CardScoring {
    int scoreX = 0;
    int scoreSet = 0;
    int scoreSetTotal = 0;

    /// What one more copy adds, sets aside.
    int64_t ProcessStars(int starCount, bool isNew) const { return int64_t{starCount} * (isNew ? scoreX : 1); }
    int64_t CalculateTotalScore(std::span<const Card> cards, std::span<const int> cardFound) const;
};

}  // namespace game
