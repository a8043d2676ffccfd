/*
 * Reads configuration rows from JSON, checks them, and writes the SQL script that stores them.
 * ParseConfig only brings the cells into text form; CheckConfigRow judges a row later, so rows
 * added by generators meet the same rules. Placeholders such as {start} stay in the text until
 * CellSql turns them into columns of the window, which the database fills in when the script runs.
 * ConfigSeed puts one DELETE for all names before the INSERT of each row.
 */
#include "tools/content/pipeline/config.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>

#include "tools/content/pipeline/files.h"
#include "tools/content/pipeline/sql.h"

namespace content {
namespace {

using nlohmann::json;

// The whole text must be the number: "12" gives 12, while "", "12a", "+5" and a number too large
// for the type give nothing.
template <class Number>
std::optional<Number> WholeNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Matches {start}, {end}, {number} and shifted forms such as {number+2}, and captures what stands
// between the braces. Other text in braces is left as it is.
const std::regex& Placeholder() {
    static const std::regex pattern(R"(\{(start|end|number(?:[+-]\d+)?)\})");
    return pattern;
}

/// A list is joined by "-", a list of lists by "*".
std::string PlainText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    if (!value.is_array()) throw std::runtime_error(value.dump() + " is no text, number or list");
    std::vector<std::string> items;
    for (const json& item : value) items.push_back(PlainText(item));
    // The first item picks the separator: [1,2] gives "1-2", [[1,2],[3,4]] gives "1-2*3-4", and an
    // empty list gives an empty text.
    return fmt::to_string(fmt::join(items, !value.empty() && value[0].is_array() ? "*" : "-"));
}

ConfigCell ReadCell(const json& value) {
    // size() is 1 for a bare string or number too, but contains() is false for anything but an
    // object, so those go on to PlainText. An object with a second key beside "sql" ends there as
    // well, and throws.
    if (value.size() == 1 && value.contains("sql")) return {value["sql"].get<std::string>(), true};
    // Keeps the JSON notation: {"json":[1,2]} becomes "[1,2]", where a bare [1,2] would become
    // "1-2".
    if (value.size() == 1 && value.contains("json")) return {value["json"].dump()};
    return {PlainText(value)};
}

std::vector<int> ReadOccurrences(const json& names) {
    static const std::map<std::string, int> shifts = {{"previous", -1}, {"current", 0}, {"next", 1}};
    std::vector<int> occurrences;
    for (const auto& name : names.get<std::vector<std::string>>()) {
        if (!shifts.contains(name)) throw std::runtime_error("an occurrence is previous, current or next");
        occurrences.push_back(shifts.at(name));
    }
    return occurrences;
}

void ReadMember(ConfigRow& row, const std::string& key, const json& value) {
    // A key that is no number becomes 0, which lies outside the range just as "15" does, so all of
    // these are compared with the named keys below.
    const int number = WholeNumber<int>(key).value_or(0);
    if (number >= 1 && number <= kConfigValueCount) {
        row.values[number] = ReadCell(value);
    } else if (key == "config_name") {
        row.name = value.get<std::string>();
    } else if (key == "config_amount") {
        row.amount = ReadCell(value);
    } else if (key == "window") {
        row.window = value.get<std::string>();
    } else if (key == "occurrences") {
        row.occurrences = ReadOccurrences(value);
    } else {
        throw std::runtime_error("unknown key \"" + key + "\"");
    }
}

/// A JSON parser keeps the last of two equal keys, which would hide a misnumbered value.
json ParseRefusingRepeatedKeys(const std::string& text) {
    // One set for each object that is open, so that the same key in two rows, or in a nested
    // object, is no repeat.
    std::vector<std::set<std::string>> keysByDepth;
    const auto watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) keysByDepth.emplace_back();
        if (event == json::parse_event_t::object_end) keysByDepth.pop_back();
        if (event == json::parse_event_t::key && !keysByDepth.back().insert(parsed.get<std::string>()).second) {
            throw std::runtime_error("repeated key " + parsed.dump());
        }
        // True keeps the parsed element; the callback only watches and drops nothing.
        return true;
    };
    return json::parse(text, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void CheckWindow(const ConfigRow& row, Problems& problems) {
    // Captures the period and the length; of the "from" part only the form is checked. Six digits
    // at most keep the minutes small: 999999d is 1,439,998,560.
    static const std::regex pattern(R"(every (\d{1,6}[dhm])(?: from \d{1,6}[dhm])?(?: for (\d{1,6}[dhm]))?)");
    const auto minutes = [](const std::string& span) {
        // stoll stops at the unit letter, so "36h" gives 36 * 60 = 2160.
        return std::stoll(span) * (span.back() == 'd' ? 24 * 60 : span.back() == 'h' ? 60 : 1);
    };
    std::smatch match;
    if (!std::regex_match(row.window, match, pattern)) {
        problems.Add(row.where, "a window reads like \"every 7d from 2d for 36h\"");
        return;
    }
    const auto period = minutes(match[1]);
    // Without "for" the window fills its period. "every 0d" therefore has the length 0 and is
    // reported below.
    const auto length = match[2].matched ? minutes(match[2]) : period;
    problems.Require(length > 0 && length <= period, row.where, "a window is not empty, nor longer than its period");
    problems.Require(!row.occurrences.empty(), row.where, "a dated row needs an occurrence");
}

/// The cell as an expression of type text, in which `w` is the row's window.
std::string CellSql(const ConfigCell& cell) {
    if (cell.isSql) return "(" + cell.text + ")::text";
    std::string sql;
    std::string rest = cell.text;
    // The match points into rest, so its prefix and field must be used before the suffix replaces
    // rest. For "Day {number+1}!" the loop emits "Day " and (w.number+1)::text, and the return
    // adds "!". {start} reads the column start_text instead.
    for (std::smatch match; std::regex_search(rest, match, Placeholder()); rest = match.suffix()) {
        const std::string field = match[1];
        sql += fmt::format("{} || (w.{}{})::text || ", SqlText(match.prefix().str()), field,
                           field.starts_with("number") ? "" : "_text");
    }
    // Added even when it is empty, because the expression so far ends in || or is empty itself.
    return sql + SqlText(rest);
}

std::string InsertSql(const ConfigRow& row) {
    std::string columns = "config_name, config_amount";
    // Every cell is an expression of type text, so the amount is cast back to a number.
    std::string values = fmt::format("{}, ({})::integer", SqlText(row.name), CellSql(row.amount));
    for (const auto& [number, cell] : row.values) {
        // Only the values that the row gives are named; the other columns get the table's
        // defaults.
        columns += fmt::format(", config_values{}", number);
        values += ",\n    " + CellSql(cell);
    }
    // unnest gives one shift for each occurrence, so {-1, 0, 1} calls seed.rolling three times,
    // each time as w. Without a window there is no FROM, and the SELECT yields exactly one row.
    if (!row.window.empty()) {
        values += fmt::format("\nFROM unnest(ARRAY[{}]) AS shift, seed.rolling({}, shift) AS w",
                              fmt::join(row.occurrences, ", "), SqlText(row.window));
    }
    return fmt::format("\n-- {}\nINSERT INTO configs ({})\nSELECT {};\n", row.where, columns, values);
}

}  // namespace

std::string ConfigRow::Value(int number) const {
    return values.contains(number) ? values.at(number).text : "";
}

std::vector<int64_t> ConfigRow::Numbers(int number) const {
    std::vector<int64_t> numbers;
    // "3-10-25" gives 3, 10 and 25. A missing value splits into one empty piece and throws, and so
    // does "-5", whose first piece is empty.
    for (const auto& piece : Split(Value(number), '-')) {
        const auto parsed = WholeNumber<int64_t>(piece);
        if (!parsed) throw std::runtime_error(fmt::format("{}: value {} is no list of whole numbers", where, number));
        numbers.push_back(*parsed);
    }
    return numbers;
}

std::vector<ConfigRow> ParseConfig(const std::string& file, const std::string& text, Problems& problems) {
    std::vector<ConfigRow> rows;
    // Names the place for the catch below. A syntax error or repeated key comes up before the
    // first row and is reported for the file alone. If the third row fails, the problem says row
    // 3, the two rows before it are returned, and later ones are not read.
    std::string where = file;
    try {
        for (const json& source : ParseRefusingRepeatedKeys(text).get<json::array_t>()) {
            where = fmt::format("{}, row {}", file, rows.size() + 1);
            ConfigRow row{where};
            for (const auto& [key, value] : source.get<json::object_t>()) ReadMember(row, key, value);
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& error) {
        problems.Add(where, error.what());
    }
    return rows;
}

void CheckConfigRow(const ConfigRow& row, Problems& problems) {
    problems.Require(!row.name.empty(), row.where, "config_name is missing");
    // Each placeholder counts as 0 here, so "1{number}" is tested as "10". The result of an SQL
    // amount is known only to the database, so it is let through.
    problems.Require(row.amount.isSql || WholeNumber<int32_t>(std::regex_replace(row.amount.text, Placeholder(), "0")),
                     row.where, "config_amount is no 32-bit whole number");
    if (!row.window.empty()) return CheckWindow(row, problems);

    // {0} is the default, so a row that spells out "current" looks the same as one that leaves
    // occurrences out.
    bool dated = row.occurrences != std::vector{0} || std::regex_search(row.amount.text, Placeholder());
    for (const auto& [number, cell] : row.values) dated = dated || std::regex_search(cell.text, Placeholder());
    problems.Require(!dated, row.where, "placeholders and occurrences need a \"window\"");
}

std::string ConfigSeed(const std::vector<ConfigRow>& rows) {
    std::set<std::string> names;
    std::string inserts;
    for (const auto& row : rows) {
        // The set names each configuration once, however many rows share it.
        names.insert(SqlText(row.name));
        inserts += InsertSql(row);
    }
    // The DELETE must come first, or it would remove the new rows. The cast gives the array a type
    // when there are no rows, since PostgreSQL rejects a bare ARRAY[].
    return fmt::format("DELETE FROM configs WHERE config_name = ANY (ARRAY[{}]::text[]);\n{}", fmt::join(names, ", "),
                       inserts);
}

}  // namespace content
