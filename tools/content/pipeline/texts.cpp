/*
 * Collects tab-separated tables into one map from tag to three texts, and writes it out again for
 * the game and for translators. AddTable numbers the lines and hands each row to AddRow, which
 * checks the cells and stores them. Mistakes go to Problems and do not stop the reading; a row
 * with the right number of cells is stored even if its texts are refused. Both writers walk the
 * sorted map, so their output does not depend on the order of the tables.
 */
#include "tools/content/pipeline/texts.h"

#include <fmt/core.h>

#include <set>

#include "tools/content/pipeline/files.h"

namespace content {
namespace {

/// The game's name, which its invitations write in Latin letters in every language.
constexpr std::string_view kGameName = "Tollbrisk";

/// The argument numbers that a text uses, as in "{0}" or "{1:00}".
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so order and repetition do not count: "{1} {0} {0}" uses the same arguments as "{0}
    // {1}".
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t end = text.find_first_not_of("0123456789", open + 1);
        // At least one digit must follow the brace, and then "}" or ":". "{1:00}" gives "1", while
        // "{}" and "{name}" give nothing.
        if (end != text.npos && end > open + 1 && (text[end] == '}' || text[end] == ':')) {
            found.insert(text.substr(open + 1, end - open - 1));
        }
    }
    return found;
}

/// The first word of two or more Latin letters in the text, other than the game's name, or an empty text.
std::string LatinWord(const std::string& text) {
    const auto latin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (size_t start = 0; start < text.size();) {
        if (!latin(text[start])) {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < text.size() && latin(text[end])) ++end;
        // "\n" in a cell is a line break, not a word.
        const bool escape = start > 0 && text[start - 1] == '\\' && end - start == 1;
        const std::string word = text.substr(start, end - start);
        // The whole run of letters is compared, so the name with a letter added to it is still
        // reported. A single letter passes.
        if (word.size() >= 2 && !escape && word != kGameName) return word;
        start = end;
    }
    return {};
}

// The checks are independent, so one text can add several problems.
void CheckText(const std::string& text, const std::string& where, size_t language, Problems& problems) {
    const auto refuse = [&](const std::string& what) {
        problems.Add(where, fmt::format("the {} text {}", kLanguages[language], what));
    };
    if (text.find_first_not_of(' ') == text.npos) refuse("is empty");
    // LanguageFile writes "tag-text", so a dash is the separator there.
    if (text.find('-') != text.npos) refuse("holds a \"-\", where the game would cut it; use another dash");
    if (text.find('\r') != text.npos) refuse("holds a line break");
    // Persian and Arabic write every word in their own script; only the game's name may stand in Latin letters.
    if (const std::string word = kLanguages[language] != std::string_view("en") ? LatinWord(text) : ""; !word.empty())
        refuse(fmt::format("holds the Latin word \"{}\", left untranslated", word));
}

bool IsHeader(const std::string& line) {
    return line.starts_with("tag\t") || line.starts_with("Tag\t");
}

std::string CsvField(const std::string& text) {
    // Only a field with a comma, quote or line break needs quoting: a,"b" becomes "a,""b""".
    if (text.find_first_of(",\"\r\n") == text.npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

}  // namespace

void Texts::AddTable(const std::string& file, const std::string& table, Problems& problems) {
    bool first = true;
    int number = 0;
    for (const auto& line : Lines(table)) {
        // The number also counts blank lines and comments, so that it matches the line in the
        // file.
        const auto where = fmt::format("{}:{}", file, ++number);
        if (line.empty() || line.starts_with('#')) continue;
        // The first line that counts is used up as the header even when it is wrong, so it is
        // never stored as a row.
        if (first) {
            problems.Require(IsHeader(line), where, "a table starts with the header: tag, fa, en, ar");
        } else {
            AddRow(where, line, problems);
        }
        first = false;
    }
}

void Texts::AddRow(const std::string& where, const std::string& line, Problems& problems) {
    const auto cells = Split(line, '\t');
    if (cells.size() != 1 + kLanguages.size()) {
        problems.Add(where, fmt::format("expected a tag and three texts between tabs, found {} cells", cells.size()));
        // With another number of cells it is unclear which text belongs to which language, so
        // nothing is stored.
        return;
    }
    const std::string& tag = cells[0];
    problems.Require(!tag.empty() && tag.find('-') == tag.npos && !tag.starts_with(' ') && !tag.ends_with(' '), where,
                     "a tag is not empty, holds no \"-\" and has no space around it");

    Row row{where};
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        row.texts[language] = cells[1 + language];
        CheckText(row.texts[language], where, language, problems);
        // The fa text, in column 0, is the measure for the others; compared with itself it always
        // passes.
        if (Placeholders(row.texts[language]) != Placeholders(row.texts[0])) {
            problems.Add(where, fmt::format("the {} and fa texts have different placeholders", kLanguages[language]));
        }
    }
    // emplace leaves an existing row alone, so the first definition of a tag wins and the problem
    // can name its place.
    if (const auto [earlier, added] = rows.emplace(tag, std::move(row)); !added) {
        problems.Add(where, fmt::format("the tag {} is already defined at {}", tag, earlier->second.where));
    }
}

std::string Texts::LanguageFile(size_t language) const {
    std::string file;
    for (const auto& [tag, row] : rows) file += fmt::format("{}-{}\n", tag, row.texts.at(language));
    return file;
}

std::string Texts::Csv() const {
    std::string csv = "Key,Persian,English,Arabic\n";
    for (const auto& [tag, row] : rows) {
        csv += CsvField(tag);
        for (const auto& text : row.texts) csv += ',' + CsvField(text);
        csv += '\n';
    }
    return csv;
}

}  // namespace content
