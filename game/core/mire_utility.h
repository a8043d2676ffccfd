#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/chest_type.h"
#include "game/core/dates.h"
#include "game/core/language.h"

namespace engine {
class Random;
}

namespace game {

/// Whether an amount says " Million" or " M".
enum class UnitWords { Long = 0, Short = 1 };

/// Stateless helpers for the game's own number texts, roundings and list formats.
namespace MireUtility {

/// "1.234,5": digits grouped by ".", and up to ten decimals after ",".
std::string DigitNumber(double number);
/// "1.234.567".
std::string DigitNumber(int64_t number);
inline std::string DigitNumber(int number) {
    return DigitNumber(int64_t{number});
}

/// "1.5 Million", or the plain digits below 10000. LocalizeManager::AmountStr fills in the display language.
std::string AmountStr(int64_t amount, UnitWords words, Language language);

/// A percentage of a value, never negative, rounded down to a unit that grows with it.
int64_t PercentProcess(int64_t currentValue, int percentValue);

/// Rounds towards zero to two leading digits, but to no finer a unit than 100,000.
int64_t RoundToNearestUnit(int64_t value);

/// 0 when the text is no number.
int StrToInt(std::string_view text);
int64_t StrToLong(std::string_view text);

/// Throws when the text is no number.
float StrToFloat(std::string_view text);

/// The date-time of a text in the stored form; DateTime::Min() for any other text.
DateTime StrToDateTime(std::string_view text);

/// The numbers of a "-"-separated list. Empty pieces are dropped, and a piece that is no number is 0.
std::vector<int> StrToIntList(std::string_view text);
std::vector<int64_t> StrToLongList(std::string_view text);

/// Wooden when the text names no chest.
ChestType StrToChestType(std::string_view text);

/// The last `maxCount` ids of a "-"-separated list.
std::string TrimIdList(std::string_view text, int maxCount);

/// Keeps only the digits and joins them in pairs: "12-345" gives "12-34-5".
std::string FixRevengeStringFormat(std::string_view text);

/// Removes every "-"; spaces stay.
std::string RemoveSpace(std::string_view text);

/// The numbers from 0 to count - 1 in a random order.
std::vector<int> RandList(engine::Random& random, int count);

/// The name of a store number ("pStore"); empty for an unknown one.
std::string SetStoreType(int type);

/// The symbol of an ISO currency code, or the code itself.
std::string GetCurrencySymbol(std::string_view code);

/// Scrambles a text with a repeating key and gives it as Base64. This deters casual editing; it keeps no secret.
std::string Encrypt(std::string_view text, std::string_view encryptionKey);
/// Undoes Encrypt. Throws when the text is not Base64.
std::string Decrypt(std::string_view text, std::string_view encryptionKey);

}  // namespace MireUtility
}  // namespace game
