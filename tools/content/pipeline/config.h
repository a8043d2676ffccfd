#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/content/pipeline/problems.h"

namespace content {

inline constexpr int kConfigValueCount = 14;

/// One column of a configuration row: a text, which may hold placeholders of the row's window, or an SQL expression.
struct ConfigCell {
    std::string text;
    bool isSql = false;
};

/// One row of the table `configs` as it is authored. A dated row is seeded once for each of its occurrences.
struct ConfigRow {
    /// The text of a value by its number, from 1; empty when the row leaves it out.
    std::string Value(int number) const;

    /// A value's whole numbers, joined by "-". Throws when a piece is anything else.
    std::vector<int64_t> Numbers(int number) const;

    std::string where;
    std::string name;
    ConfigCell amount{"0"};
    std::map<int, ConfigCell> values;

    /// A repeating window such as "every 7d from 2d for 36h"; empty for a row without dates.
    std::string window;
    /// -1 is the previous occurrence, 0 the one that started last, 1 the next.
    std::vector<int> occurrences{0};
};

/// The rows of one feature's JSON file.
std::vector<ConfigRow> ParseConfig(const std::string& file, const std::string& json, Problems& problems);

/// Reports a malformed window or amount, and placeholders without a window.
void CheckConfigRow(const ConfigRow& row, Problems& problems);

/// The script that replaces the stored rows of these names.
std::string ConfigSeed(const std::vector<ConfigRow>& rows);

}  // namespace content
