#pragma once

#include "game/core/rows/save_rows.h"

namespace game {

class Game;
struct MainSaveData;

/// The level of the purchase medal.
int CalculateMedalLevel(int purchaseCount, float totalAmount);

/// What other players see of a save.
GlobalData PublicProfile(const MainSaveData& save);

/// The statistics row of a save, without its user id. Throws when the elixir balance is no number.
UserSortableData StatisticsRow(const MainSaveData& save, DateTime now);

/// The server row of a save, without its user id.
UserSave SaveRow(const Game& game, const MainSaveData& save, DateTime now);

}  // namespace game
