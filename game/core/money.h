#pragma once

#include <string>
#include <string_view>

#include "game/core/language.h"

namespace game {

/// The one way an amount of money is written, for every price, credit and cash prize, so that a player of each
/// language reads it as at home. Digits stay Latin, as in every other number of the game.
/// - Persian counts whole tomans, grouped like every other number, and puts the word after: "14.900 تومان".
/// - English puts a sign before and a word or code after, with cents: "$39.99", "$1,250.00", "39.99 CHF".
/// - Arabic has cents too, and puts sign or word after, which a right-to-left line shows at its left: "39.99 $".
/// The figure and its currency are joined by a no-break space, so that a narrow button never parts them.
std::string MoneyText(double amount, std::string_view currency, Language language);

/// Places the currency beside a figure that is already written, such as an amount with unit words: "$15 Thousand".
std::string WithCurrency(std::string_view figure, std::string_view currency, Language language);

}  // namespace game
