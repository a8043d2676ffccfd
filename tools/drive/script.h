#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/duration.h"

namespace drive {

/// A step did not go as the scenario says.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

/// One line of a scenario.
struct Step {
    /// "file:line".
    std::string where;
    std::string line;
    std::string verb;
    Words arguments;
};

/// Reads a scenario, unrolling `repeat N` … `end` and taking in the files named by `include`.
/// Words are parted by blanks; double quotes keep one together, and may run over several lines.
std::vector<Step> ReadScript(const std::filesystem::path& file);

/// One line that is neither a block nor an include.
Step ReadStep(const std::string& line);

/// "250ms", "1.5s", "10m", "30h" or "2d".
engine::Duration ReadDuration(const std::string& word);

/// Whether `left OP right` holds, for == != < <= > >= contains lacks. Two numbers are compared as numbers.
bool Compare(const std::string& left, const std::string& op, const std::string& right);

}  // namespace drive
