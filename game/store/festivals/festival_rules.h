#pragma once

#include "game/startup/config_save_data.h"

namespace game {

/// The share of a festival's percentage that a player in this village gets.
int ScaleByVillage(int percent, int village, const ConfigSaveData& config);

}  // namespace game
