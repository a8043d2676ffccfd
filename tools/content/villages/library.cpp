/*
 * Reads a folder of .art and .svg files into memory and hands out their contents by name. An .art
 * file has headings with indented steps below them; a step is a verb with arguments and options,
 * and a heading is parsed as a step too. Villages are kept in the order they are read, other
 * blocks under their kind and id. Steps remember their file and line, so that errors found later
 * can still point to the source.
 */
#include "tools/content/villages/library.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "tools/content/pipeline/files.h"

namespace content::villages {
namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Step ParseStep(const std::string& text, std::string origin) {
    Step step{std::move(origin)};
    for (const std::string& word : Pieces(text, ' ')) {
        // Levels may stand before the verb: "2-3" covers 2 to 3, "2+" runs to the last level and
        // "3" means that level alone. So a verb cannot begin with such a digit.
        if (step.verb.empty() && word[0] >= '1' && word[0] <= '0' + kLevels) {
            step.firstLevel = word.front() - '0';
            step.lastLevel = word.back() == '+' ? kLevels : word.back() - '0';
        } else if (step.verb.empty()) {
            step.verb = word;
        } else if (const size_t equals = word.find('='); equals != word.npos) {
            // The first '=' divides, so "a=b=c" gives a the value "b=c". A repeated key keeps its
            // last value.
            step.options[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            step.arguments.push_back(word);
        }
    }
    return step;
}

Block ParseHeading(const std::string& line, const std::string& origin) {
    const auto cells = Pieces(line, '|');
    Block block{ParseStep(cells.at(0), origin)};
    if (block.heading.verb != "village" && block.heading.verb != "building") return block;
    // Pieces drops an empty cell, so the count falls short and the names stay empty; a cell of
    // spaces is trimmed to nothing. Both end in the error below.
    if (cells.size() == 4) block.names = {Trim(cells[1]), Trim(cells[2]), Trim(cells[3])};
    if (block.names.en.empty() || block.names.fa.empty() || block.names.ar.empty())
        throw std::runtime_error(origin + ": needs names in English, Persian and Arabic");
    return block;
}

}  // namespace

double ParseNumber(std::string_view text) {
    // The parser below accepts no leading plus. It also stops without an error at the first odd
    // character, so the end is compared too and "12px" is refused.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("'{}' is no number", text));
    return value;
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

const std::string& Step::Word(size_t index) const {
    if (index >= arguments.size()) throw std::runtime_error(fmt::format("{}: '{}' lacks an argument", origin, verb));
    return arguments[index];
}

double Step::Number(size_t index) const {
    return ParseNumber(Word(index));
}

// The fallback replaces a missing argument; one that is there but is no number still throws.
double Step::Number(size_t index, double fallback) const {
    return index < arguments.size() ? Number(index) : fallback;
}

double Step::Option(std::string_view key, double fallback) const {
    const auto option = options.find(key);
    return option == options.end() ? fallback : ParseNumber(option->second);
}

// The text comes back without its options, which ParseStep took out, and with single spaces
// between words.
std::string Step::Rest(size_t index) const {
    std::string text = Word(index);
    while (++index < arguments.size()) text += ' ' + arguments[index];
    return text;
}

const Step& Block::Get(std::string_view verb) const {
    // The first match counts, whatever its levels.
    const auto step = std::ranges::find(steps, verb, &Step::verb);
    if (step == steps.end()) throw std::runtime_error(fmt::format("{}: no '{}' line", heading.origin, verb));
    return *step;
}

Library::Library(const std::filesystem::path& folder) {
    for (const auto& [path, text] : ReadFolder(folder)) {
        if (path.ends_with(".art")) ReadArt(path, text);
        if (path.ends_with(".svg")) ReadPart(path, text);
    }
}

const Block* Library::Find(std::string_view kind, std::string_view id) const {
    const auto block = blocks.find(fmt::format("{} {}", kind, id));
    return block == blocks.end() ? nullptr : &block->second;
}

const Block& Library::Get(std::string_view kind, std::string_view id) const {
    if (const Block* block = Find(kind, id)) return *block;
    throw std::runtime_error(fmt::format("unknown {} '{}'", kind, id));
}

const std::string* Library::FindPart(std::string_view id) const {
    const auto part = parts.find(id);
    return part == parts.end() ? nullptr : &part->second;
}

void Library::ReadArt(const std::string& file, const std::string& source) {
    std::istringstream input(source);
    // Starts empty for each file, so a step cannot join a heading of the file before. Adding a
    // village may move the earlier ones in memory, but this pointer is replaced at the same
    // moment.
    Block* block = nullptr;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        const auto origin = fmt::format("{}:{}", file, number);
        if (line[0] != ' ')
            block = &Add(ParseHeading(line, origin));
        else if (!block)
            throw std::runtime_error(origin + ": a step needs a heading above it");
        else
            for (const std::string& text : Pieces(line, ';')) block->steps.push_back(ParseStep(text, origin));
    }
}

void Library::ReadPart(const std::filesystem::path& file, const std::string& svg) {
    // Keeps what lies between the outer tags, so the root's attributes, such as a viewBox, are
    // dropped. Without an opening tag the inner search gives npos, and so does the outer one.
    const size_t start = svg.find('>', svg.find("<svg")), end = svg.rfind("</svg>");
    if (start == svg.npos || end == svg.npos) throw std::runtime_error(file.string() + ": no <svg> element");
    // The key is the bare file name, so of two parts with one name in different folders the later
    // stays.
    parts[file.stem().string()] = svg.substr(start + 1, end - start - 1);
}

Block& Library::Add(Block block) {
    if (block.heading.verb == "village") return villages.emplace_back(std::move(block));
    // A key looks like "figure common.sky". The block is copied, not moved, and so can still give
    // its origin for the error.
    const auto [entry, isNew] = blocks.try_emplace(block.heading.verb + ' ' + block.heading.Word(0), block);
    if (!isNew) throw std::runtime_error(fmt::format("{}: {} is defined twice", block.heading.origin, entry->first));
    return entry->second;
}

}  // namespace content::villages
