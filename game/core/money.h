#pragma once

#include <string>
#include <string_view>

#include "game/core/language.h"

namespace game {

/// The one way an amount of money is written, for every price, credit and cash prize, so that a player of each
/// language reads it as at home. Digits stay Latin, as in every other number of the game.
/// - Persian counts tomans, grouped with points like every other number, and puts the word after: "14.900 تومان".
/// - English puts a sign before and a word or code after, with cents unless there are none: "$39.99", "$1,250",
///   "39.99 CHF".
/// - Arabic writes cents in the same way, and puts sign and word alike after the figure: "39.99 $".
/// A narrow button may break the line between the figure and a currency word.
std::string MoneyText(double amount, std::string_view currency, Language language);

/// Places the currency beside a figure that is already written, such as an amount with unit words: "$15 Thousand".
std::string WithCurrency(std::string_view figure, std::string_view currency, Language language);

}  // namespace game
