#pragma once

#include "game/startup/config/config_steps.h"

namespace game {

/// Puts the open weekly event with the highest number into the record, with the events before and after it.
/// A row that cannot be read is logged and ends the search.
void CheckEventList(std::vector<ConfigModel> eventBucketList, ConfigTarget& target);

}  // namespace game
