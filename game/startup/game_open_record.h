#pragma once

#include <optional>
#include <string_view>

#include "game/core/backend/outbox.h"

namespace game {

class Game;

/// The letters that record starts, one lane in the order of the starts.
inline constexpr std::string_view OpeningLetter = "opening";

/// Records this start on the backend, by a letter that goes once the main scene opens the outbox. Until its answer is
/// taken in, "pOpenRowId" holds no id, so that the device lock never measures against an earlier start.
void OpenGameDataAdd(Game& game);
/// Stores the recorded row's id in "pOpenRowId", against which the device lock compares later starts. A refusal is
/// logged, and leaves no id.
void OpenGameDataRecorded(Game& game, const Outbox::Answer& answer);

/// Tells the analytics whose save is in place: their purchase segment, and a funnel row.
void ReportSaveLoaded(Game& game);

/// The purchase segment of a player; none for a count below zero.
std::optional<std::string_view> SegmentationUser(int buyCount);

}  // namespace game
