#pragma once

#include "game/startup/config_save_data.h"

namespace game {

/// The share of a festival's percentage that a player in this village gets.
int ScaleByVillage(int percent, int village, const ConfigSaveData& config);

/// Whether an event's window is open: from just after its first second up to, not including, its end.
bool WindowOpen(DateTime now, DateTime start, DateTime end);

}  // namespace game
