#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language.h"

namespace game {

/// An entry of the catalogue.
struct Product {
    std::string productId;
    /// Tomans in Persian, else units of the channel's currency.
    std::string price;
    std::string priceLocalize;
    int64_t coin = 0;
    int64_t elixir = 0;
    int64_t food = 0;
    int64_t xP = 0;
    int64_t token = 0;
    std::string productName;
};

/// The catalogue indexes of each family. Those of a numbered family are that of its first product.
namespace products {

inline constexpr int PackCount = 6;
inline constexpr int CoinPacks = 0;
inline constexpr int ElixirPacks = 6;
inline constexpr int SpecialOffer = 25;
inline constexpr int OptionalPacks = 26;
inline constexpr int PetPacks = 35;
inline constexpr int DayOffers = 47;
inline constexpr int GoldenPass = 50;
inline constexpr int DealPacks = 57;
inline constexpr int TaskCancel = 84;
inline constexpr int MarathonPacks = 85;
inline constexpr int Count = 90;
inline constexpr std::array TimerOffers{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 32};
inline constexpr std::array TokenPacks{54, 55, 56, 83};
inline constexpr std::array ChargePacks{69, 70, 71, 72, 79};
/// Of the wheel types Dice, Heart, Spade, Spark, Energy, Potion, DiceM, HeartM and HeartL.
inline constexpr std::array WheelPacks{53, 65, 75, 76, 77, 78, 80, 81, 82};

constexpr bool InFamily(int index, int first, int count = PackCount) {
    return index >= first && index < first + count;
}

/// Credit buys neither more credit nor a place in the marathon.
bool PayableWithCredit(int index);
/// Whether its first payment opens the multiplying wheel.
bool Multipliable(int index);
/// What the analytics services call its kind.
std::string_view ItemType(int index);

}  // namespace products

struct Catalogue {
    std::vector<Product> products;
    /// A sentence for each line that was skipped.
    std::vector<std::string> errors;
};

/// Its path in the package.
std::string CatalogueFile(Language language);
Catalogue ParseCatalogue(std::string_view text);

/// None unless the text is a number above 0: nothing in the catalogue is free.
std::optional<double> ReadPrice(std::string_view price);
/// Channels report an identifier as the catalogue has it, or in lower case and without a leading zero.
bool SameProduct(std::string_view left, std::string_view right);

}  // namespace game
