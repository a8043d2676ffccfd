#pragma once

#include <string>
#include <string_view>

#include "game/core/language.h"

namespace game {

/// The one way an amount of money is written, for every price, credit and cash prize: the figure, a blank and the
/// currency, in every language, as the shop writes its prices: "14.900 تومان", "39,99 $", "1.250 €", "2 $". The figure
/// is grouped with points and keeps its cents after a comma, like every other number of the game, and its digits stay
/// Latin. A narrow button may break the line between the figure and a currency word.
std::string MoneyText(double amount, std::string_view currency, Language language);

/// Places the currency after a figure that is already written, such as an amount with unit words: "15 Thousand $".
std::string WithCurrency(std::string_view figure, std::string_view currency, Language language);

/// The figure with always two decimals, in the marks of every other number of the game: "1.234,50", "2,02", "0,00".
std::string FigureWithCents(double amount);

/// The sign first and always two decimals, as the purchase meter counts its dollars: "$1,234.50", "$2.00".
std::string SignThenCents(double amount, std::string_view sign);

}  // namespace game
