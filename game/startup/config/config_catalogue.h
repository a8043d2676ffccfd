#pragma once

#include <span>

#include "game/startup/config/config_steps.h"

namespace game {

/// Copies the rows of the table `configs`, in their order, to the stored settings and the record, and chooses the
/// weekly event. Throws at the first row that cannot be read; what the rows before it wrote stays.
void ApplyConfigs(std::span<const ConfigModel> rows, ConfigTarget& target);
/// Copies one row that is no weekly event. Throws when it cannot be read.
void ApplyConfig(const ConfigModel& row, ConfigTarget& target);

/// What the catalogue reads, for the content checker.
struct CatalogueShape {
    /// The steps of each row by its name.
    const config::Kinds& rows;
    /// The entries of "Configs" rows and of "factorConfig" rows, and of the boost columns of a "Festival" row.
    const config::Kinds& entries;
    const config::Kinds& factors;
    const config::Kinds& boosts;
    int firstBoost;
    int lastBoost;
};
const CatalogueShape& Catalogue();

}  // namespace game
