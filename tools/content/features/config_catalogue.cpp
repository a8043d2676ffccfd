// The game passes over a configuration row or entry whose name it does not know, and reads a value that is not of its
// setting's kind as 0 or as nothing, so a misspelt or mistyped one would be lost without a word. These rules hold what
// is authored to what the game's catalogue reads, through the catalogue's own declarations.

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "game/core/texts.h"
#include "game/startup/config/config_catalogue.h"
#include "tools/content/pipeline/content.h"

namespace content {
namespace {

using game::config::Reading;

/// Rows that count only within their dates, or that hold entries: the game reads all of them.
const std::set<std::string> kRepeatableRows = {
    "Configs",           "factorConfig", "eventData",          "albumLeague",
    "dealConfigNew",     "ChargeConfig", "guaranteeConfigNew", "PurchaseWheelConfigNew",
    "AcceleratorConfig", "Festival"};

/// The weekly events, among which the game chooses the one that is open rather than reading each.
const std::string kWeeklyEvents = "eventData";

/// None where the seed works the value out: an SQL expression, or a placeholder of the row's window.
std::optional<std::string> Authored(const ConfigCell& cell) {
    if (cell.isSql || cell.text.find('{') != std::string::npos) return std::nullopt;
    return cell.text;
}

/// The amount is checked as a whole number wherever it is authored.
std::optional<std::string> Authored(const ConfigRow& row, int number) {
    if (number == game::config::Amount) return std::nullopt;
    const auto cell = row.values.find(number);
    if (cell == row.values.end()) return std::nullopt;
    return Authored(cell->second);
}

class Checker {
public:
    Checker(const ConfigRow& row, Problems& problems) : row(row), problems(problems) {}

    /// A value as the reading takes it: of its setting's kind, and with the fields that the steps read of it.
    void Check(const Reading& reading, const std::string& text, const std::string& what) {
        if (const auto& setting = reading.setting; setting && setting->accepts && !setting->accepts(text)) {
            const std::string whose = setting->key.empty() ? "" : fmt::format(" for {}", setting->key);
            problems.Add(row.where,
                         fmt::format("{} is \"{}\"{}, which must be {}", what, text, whose, setting->expected));
        }
        if (reading.split == Reading::Split::None) return;
        const auto pieces = reading.split == Reading::Split::Items
                                ? game::Split(game::Trim(text), "-", game::EmptyPieces::Drop)
                                : game::Split(text, "-");
        CheckFields(reading.inner, pieces, what);
    }

    /// The fields of an entry or of a split value, counted from 1; field 0 is the whole text.
    void CheckFields(const std::vector<Reading>& reads, const std::vector<std::string>& fields,
                     const std::string& what) {
        for (const Reading& read : reads) {
            if (read.from == game::config::WholeEntry) continue;
            const auto index = static_cast<size_t>(read.from - 1);
            if (index >= fields.size()) continue;
            if (fields[index].find('{') != std::string::npos) continue;
            Check(read, fields[index], fmt::format("field {} of {}", read.from, what));
        }
    }

private:
    const ConfigRow& row;
    Problems& problems;
};

/// The least number of fields after an entry's name.
size_t FieldsAfterName(const std::vector<Reading>& reads) {
    int last = 1;
    for (const Reading& read : reads) last = std::max(last, read.from);
    return static_cast<size_t>(last - 1);
}

void CheckRows(const Content& content, Problems& problems) {
    const game::config::Kinds& rows = game::Catalogue().rows;
    std::map<std::string, std::string> firstPlace;
    for (const auto& row : content.configRows) {
        if (row.name == kWeeklyEvents) continue;
        const auto kind = rows.find(row.name);
        if (!problems.Require(kind != rows.end(), row.where, "the game reads no row named " + row.name)) continue;
        if (!kRepeatableRows.contains(row.name)) {
            const auto [first, isNew] = firstPlace.emplace(row.name, row.where);
            problems.Require(isNew, row.where, row.name + " is already given at " + first->second);
        }
        Checker checker(row, problems);
        for (const Reading& read : game::config::ReadingsOf(kind->second)) {
            if (const auto text = Authored(row, read.from)) {
                checker.Check(read, *text, fmt::format("config_values{} of {}", read.from, row.name));
            }
        }
    }
}

using Columns = std::pair<int, int>;

void CheckEntries(const std::vector<ConfigRow>& rows, const game::config::Kinds& known, Columns columns,
                  Problems& problems) {
    std::map<std::string, std::string> firstPlace;
    for (const auto& row : rows) {
        Checker checker(row, problems);
        for (const auto& [number, cell] : row.values) {
            if (number < columns.first || number > columns.second || cell.isSql) continue;
            const auto fields = game::Split(game::TrimEnd(cell.text), "-");
            const std::string& name = fields[0];
            const auto kind = known.find(name);
            if (!problems.Require(kind != known.end(), row.where, "the game reads no entry named " + name)) continue;
            const auto reads = game::config::ReadingsOf(kind->second);
            const size_t least = FieldsAfterName(reads);
            problems.Require(fields.size() > least, row.where, fmt::format("{} takes {} fields", name, least));
            checker.CheckFields(reads, fields, name);
            const auto [first, isNew] = firstPlace.emplace(name, row.where);
            problems.Require(isNew, row.where, name + " is already given at " + first->second);
        }
    }
}

}  // namespace

void CheckConfigCatalogue(const Content& content, Problems& problems) {
    const game::CatalogueShape& catalogue = game::Catalogue();
    const Columns all{1, kConfigValueCount};
    CheckRows(content, problems);
    CheckEntries(content.ConfigRows("Configs"), catalogue.entries, all, problems);
    CheckEntries(content.ConfigRows("factorConfig"), catalogue.factors, all, problems);
    CheckEntries(content.ConfigRows("Festival"), catalogue.boosts, {catalogue.firstBoost, catalogue.lastBoost},
                 problems);
}

}  // namespace content
