#pragma once

#include "game/slot/manager.h"

// How each kind of task is shown, and where it is done.
namespace game {

std::string TaskPicture(TaskItemType kind);
/// The tags of a task's line, and of the hint on how to do it.
std::string TaskDescriptionTag(TaskItemType kind);
std::string TaskHintTag(TaskItemType kind);

/// Takes the player to the feature that feeds this kind, or says why it is not open.
void LeadToTask(const Manager& owner, TaskItemType kind);

}  // namespace game
