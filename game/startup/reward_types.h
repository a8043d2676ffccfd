#pragma once

#include "game/core/enum_names.h"

namespace game {

/// What a completed set of the card league pays.
enum class CardRewardType { Coin, Elixir, Xp, Food, Token };

inline constexpr auto CardRewardTypeNames = NamesOf<CardRewardType>("Coin", "Elixir", "Xp", "Food", "Token");

/// What a slot of the token wheel pays.
enum class TokenRewardType {
    Elixir,
    Coin,
    Food,
    Xp,
    VaskCard,
    TokenWheel,
    Wood,
    Brick,
    Plaster,
    Cement,
    Soil,
    Stone,
    Tile,
    Item,
    Charge
};

inline constexpr auto TokenRewardTypeNames =
    NamesOf<TokenRewardType>("Elixir", "Coin", "Food", "Xp", "VaskCard", "TokenWheel", "Wood", "Brick", "Plaster",
                             "Cement", "Soil", "Stone", "Tile", "Item", "Charge");

}  // namespace game
