#pragma once

#include <span>

#include "game/startup/config/config_steps.h"

namespace game {

/// Copies the rows of the table `configs`, in their order, to the stored settings and the record, and chooses the
/// weekly event. Throws at the first row that cannot be read; what the rows before it wrote stays.
void ApplyConfigs(std::span<const ConfigModel> rows, ConfigTarget& target);
/// Copies one row that is no weekly event. Throws when it cannot be read.
void ApplyConfig(const ConfigModel& row, ConfigTarget& target);

}  // namespace game
