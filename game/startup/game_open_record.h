#pragma once

#include <optional>
#include <string_view>

#include "engine/task.h"

namespace game {

class Game;

/// Records this start on the backend and stores the row's id in "pOpenRowId", against which the device lock compares
/// later starts. A failure is logged, and leaves no id.
engine::Task<> OpenGameDataAdd(Game& game);

/// Tells the analytics whose save is in place: their purchase segment, and a funnel row.
void ReportSaveLoaded(Game& game);

/// The purchase segment of a player; none for a count below zero.
std::optional<std::string_view> SegmentationUser(int buyCount);

}  // namespace game
