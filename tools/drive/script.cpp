/*
 * Turns scenario text into a flat list of steps, and holds the rules for reading lengths of time
 * and comparing values. ReadScript splits a file into lines and words, calls itself for an include
 * and copies the bodies of loops, so that whoever runs the steps meets no blocks. Quotes are gone
 * once a line is split; a step's arguments carry only what stood inside them.
 */
#include "tools/drive/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

#include "game/core/texts.h"

namespace drive {
namespace {

/// None while a quote is still open.
std::optional<Words> SplitWords(const std::string& line) {
    Words words;
    bool quoted = false;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        // A # opens a comment only where a word would begin: a#1 stays one word, and a quoted # is
        // text.
        if (!quoted && !inWord && c == '#') break;
        // The word is begun before its first character is looked at, so that "" still gives a
        // word, an empty one.
        if (!std::exchange(inWord, true)) words.emplace_back();

        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            words.back() += line[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    return quoted ? std::nullopt : std::optional(words);
}

std::vector<Step> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw Failure("cannot read " + file.string());

    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = fmt::format("{}:{}", file.string(), ++number);
        for (std::string more; !SplitWords(line); ++number) {
            if (!std::getline(in, more)) throw Failure(where + ": a quote is never closed");
            line += '\n' + more;
        }
        const Words words = *SplitWords(line);
        if (!words.empty()) steps.push_back({where, game::Trim(line), words.front(), {words.begin() + 1, words.end()}});
    }
    return steps;
}

/// Replaces {NAME} in included steps, for each NAME=VALUE after the file's name.
std::vector<Step> FillIn(std::vector<Step> steps, const Step& include) {
    // The steps arrive already unrolled, so a {NAME} in a repeat's count or in an inner include's
    // file name is not filled here. Pairs apply in order: after A={B} B=1, {A} ends as 1.
    for (size_t i = 1; i < include.arguments.size(); ++i) {
        const std::string& pair = include.arguments[i];
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) throw Failure(include.where + ": " + pair + " is not NAME=VALUE");
        const auto fill = [&](std::string& text) {
            text = game::Replace(text, '{' + pair.substr(0, equals) + '}', pair.substr(equals + 1));
        };
        for (Step& step : steps) {
            fill(step.line);
            std::ranges::for_each(step.arguments, fill);
        }
    }
    return steps;
}

template <class T>
bool Ordered(const T& left, const std::string& op, const T& right) {
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    if (op == ">=") return left >= right;
    throw Failure("there is no comparison " + op);
}

}  // namespace

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    struct Loop {
        size_t first;
        int times;
    };
    std::vector<Step> steps;
    // The repeats still open, innermost last. An included file has its own list, so a repeat must
    // end in the file that began it.
    std::vector<Loop> loops;
    const auto append = [&](const std::vector<Step>& more) { steps.insert(steps.end(), more.begin(), more.end()); };

    for (const Step& step : ReadLines(file)) {
        if (step.verb == "include" && !step.arguments.empty()) {
            append(FillIn(ReadScript(file.parent_path() / step.arguments[0]), step));
        } else if (step.verb == "repeat" && step.arguments.size() == 1) {
            loops.push_back({steps.size(), game::Parse<int>(step.arguments[0])});
        } else if (step.verb == "end" && !loops.empty()) {
            // A copy, because appending to `steps` may move the elements that the iterators point
            // to.
            const std::vector<Step> body(steps.begin() + static_cast<ptrdiff_t>(loops.back().first), steps.end());
            // The body already stands there once, so `repeat 3` adds two copies. An inner loop is
            // unrolled before the outer one copies it: 2 within 3 gives 6.
            for (int turn = 1; turn < loops.back().times; ++turn) append(body);
            loops.pop_back();
        } else {
            steps.push_back(step);
        }
    }
    if (!loops.empty()) throw Failure(file.string() + ": a repeat has no end");
    return steps;
}

// An open quote or a line without words throws a standard exception here, not a Failure.
Step ReadStep(const std::string& line) {
    const Words words = SplitWords(line).value();
    return {{}, line, words.at(0), {words.begin() + 1, words.end()}};
}

engine::Duration ReadDuration(const std::string& word) {
    const std::map<std::string, engine::Duration> units{{"ms", 1ms}, {"s", 1s}, {"m", 1min}, {"h", 1h}, {"d", 24h}};
    // "1.5s" is cut at 3 into "1.5" and "s". A bare number has an empty unit and is refused, as is
    // a minus sign.
    const size_t cut = std::min(word.find_first_not_of("0123456789."), word.size());
    const auto amount = game::TryParse<double>(word.substr(0, cut));
    const auto unit = units.find(word.substr(cut));
    if (!amount || unit == units.end()) throw Failure(word + " is no length of time");
    return *amount * unit->second.Ticks();
}

bool Compare(const std::string& left, const std::string& op, const std::string& right) {
    if (op == "contains") return game::Contains(left, right);
    if (op == "lacks") return !game::Contains(left, right);
    // A sign written on a label is part of its text: "+10" must not pass for 10, nor 10 for "+10".
    const bool equality = op == "==" || op == "!=";
    const bool marked = game::Trim(left).starts_with('+') || game::Trim(right).starts_with('+');
    if (equality && marked) return Ordered(game::Trim(left), op, game::Trim(right));
    // Whole numbers go first, because a double cannot tell neighbours apart beyond 2^53.
    if (const auto a = game::TryParse<int64_t>(left), b = game::TryParse<int64_t>(right); a && b)
        return Ordered(*a, op, *b);
    // Equality stays textual here: "1.000" is a thousand on a label, and must not pass for 1.
    const auto a = game::TryParse<double>(left), b = game::TryParse<double>(right);
    return a && b && op != "==" && op != "!=" ? Ordered(*a, op, *b) : Ordered(game::Trim(left), op, game::Trim(right));
}

}  // namespace drive
