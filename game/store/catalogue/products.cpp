/*
 * Sorts catalogue indexes into families and reads the catalogue's text into products. The
 * questions about an index rest on the fixed numbers in the header, so those must match the order
 * of the products. Prices stay text until `ReadPrice` checks them.
 */
#include "game/store/catalogue/products.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/core/mire_utility.h"
#include "game/core/texts.h"

namespace game {
namespace products {
namespace {

constexpr int DayOfferCount = 3;
constexpr int MarathonPackCount = 5;

bool Among(int index, std::span<const int> family) {
    return std::ranges::count(family, index) > 0;
}

// Covers 12 to 32 and 47 to 49: the timer offers take in 32, just past the optional packs, which
// end at 31.
bool IsOffer(int index) {
    return index == SpecialOffer || Among(index, TimerOffers) || InFamily(index, DayOffers, DayOfferCount) ||
           InFamily(index, OptionalPacks);
}

}  // namespace

bool PayableWithCredit(int index) {
    return !Among(index, ChargePacks) && !InFamily(index, MarathonPacks, MarathonPackCount);
}

bool Multipliable(int index) {
    return InFamily(index, CoinPacks) || InFamily(index, ElixirPacks) || InFamily(index, PetPacks) || IsOffer(index);
}

// No index is in two families, so the order of the tests does not matter yet. The wheel types run
// parallel to `WheelPacks`: 75 stands third there and gives "Spade". An index of no family counts
// as "coin".
std::string_view ItemType(int index) {
    constexpr std::array wheelTypes{"Dice", "Heart", "Spade", "Spark", "Potion", "Potion", "DiceM", "HeartM", "HeartM"};
    for (size_t i = 0; i < WheelPacks.size(); ++i) {
        if (WheelPacks[i] == index) return wheelTypes[i];
    }
    if (InFamily(index, ElixirPacks)) return "elixir";
    if (IsOffer(index)) return "coinElixir";
    if (InFamily(index, PetPacks)) return "fxPack";
    if (index == GoldenPass) return "Vip";
    if (Among(index, TokenPacks)) return "Token";
    if (InFamily(index, DealPacks)) return "Deal";
    if (Among(index, ChargePacks)) return "Charge";
    if (index == TaskCancel) return "TaskCancel";
    if (InFamily(index, MarathonPacks, MarathonPackCount)) return "MarathonPack";
    return "coin";
}

}  // namespace products

std::string CatalogueFile(Language language) {
    constexpr std::array codes{"fa", "en", "ar"};
    return fmt::format("files/products_{}.txt", codes.at(static_cast<size_t>(language)));
}

Catalogue ParseCatalogue(std::string_view text) {
    constexpr size_t fieldCount = 8;
    Catalogue catalogue;
    int number = 0;
    for (const std::string& raw : Split(text, "\n")) {
        // Blank lines count too, so that an error names the line as an editor shows it.
        ++number;
        const std::string line = Trim(raw);
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, "-");
        // A hyphen inside a field makes a ninth one, and the line is skipped. Skipped lines leave
        // no gap, so later products move up a position.
        if (fields.size() != fieldCount) {
            catalogue.errors.push_back(fmt::format("Incorrect line in file (line {}): {}", number, line));
            continue;
        }
        const auto amount = [&](size_t field) { return MireUtility::StrToLong(fields[field]); };
        // Follows the member order of `Product`; the empty text is the localized price, which the
        // file does not hold.
        catalogue.products.push_back(
            {fields[0], fields[1], "", amount(2), amount(3), amount(4), amount(5), amount(6), fields[7]});
    }
    return catalogue;
}

std::optional<double> ReadPrice(std::string_view price) {
    const auto number = TryParse<double>(price);
    // Infinity is above 0, so it needs a test of its own.
    return number && std::isfinite(*number) && *number > 0 ? number : std::nullopt;
}

bool SameProduct(std::string_view left, std::string_view right) {
    // Both sides are reduced alike: "Pack_05" and "pack_5" become "pack_5", while "pack_10" keeps
    // its zero.
    const auto plain = [](std::string_view id) { return Replace(ToLower(id), "_0", "_"); };
    return plain(left) == plain(right);
}

}  // namespace game
