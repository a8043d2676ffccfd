#pragma once

#include "game/core/enum_names.h"

namespace game {

/// The kinds of chest that hold cards.
enum class ChestType { Wooden, Green, Golden, Chance, Magical, Blue, Hero, Red, Dragon, Vask };

inline constexpr auto ChestTypeNames =
    NamesOf<ChestType>("Wooden", "Green", "Golden", "Chance", "Magical", "Blue", "Hero", "Red", "Dragon", "Vask");

}  // namespace game
