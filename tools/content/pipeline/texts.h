#pragma once

#include <array>
#include <map>
#include <string>

#include "tools/content/pipeline/problems.h"

namespace content {

/// In the order of the game's language numbers, which is also the order of the columns.
inline constexpr std::array<const char*, 3> kLanguages = {"fa", "en", "ar"};

/// Every tag of the game with its three texts.
class Texts {
public:
    /// Adds the rows of one feature's tab-separated table.
    void AddTable(const std::string& file, const std::string& table, Problems& problems);

    bool Has(const std::string& tag) const { return rows.contains(tag); }

    /// The file that the game reads: one line "tag-text" for each tag.
    std::string LanguageFile(size_t language) const;

    /// All languages side by side, for translators.
    std::string Csv() const;

private:
    struct Row {
        std::string where;
        std::array<std::string, kLanguages.size()> texts;
    };

    void AddRow(const std::string& where, const std::string& line, Problems& problems);

    std::map<std::string, Row> rows;
};

}  // namespace content
