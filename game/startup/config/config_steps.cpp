/*
 * Builds the small steps from which the config tables are put together, each pairing an action
 * with the readings that describe which fields it takes. Values gives the steps one numbered view
 * of either a table row or a dash-separated entry, and Run applies a list of steps to it in order.
 * Steps such as Fields, IfPresent and While wrap other steps and pass on their readings, so the
 * description can be gathered without running anything.
 */
#include "game/startup/config/config_steps.h"

#include <fmt/core.h>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game::config {
namespace {

constexpr int Million = 1'000'000;

// An absent column reaches StrToInt as empty text instead of throwing. That leniency covers rows
// only: a missing field of an entry still throws inside At.
int LenientInt(const Values& values, int from) {
    return MireUtility::StrToInt(values.At(from).value_or(""));
}

// Scalars read an absent column as empty text, while the list types call Required and throw. A new
// field type needs its own branch here and an instantiation of Keep below.
template <class T>
T Read(const Values& values, int from) {
    using namespace MireUtility;
    const std::string text = values.At(from).value_or("");
    if constexpr (std::same_as<T, std::string>) return text;
    if constexpr (std::same_as<T, int>) return StrToInt(text);
    if constexpr (std::same_as<T, int64_t>) return StrToLong(text);
    if constexpr (std::same_as<T, double>) return Parse<double>(text);
    if constexpr (std::same_as<T, DateTime>) return StrToDateTime(text);
    if constexpr (std::same_as<T, ChestType>) return StrToChestType(text);
    if constexpr (std::same_as<T, std::vector<int>>) return StrToIntList(values.Required(from));
    if constexpr (std::same_as<T, std::vector<CardRewardType>>) {
        return CardRewardTypeNames.ParseList(Trim(values.Required(from)));
    }
    if constexpr (std::same_as<T, std::vector<TokenRewardType>>) {
        return TokenRewardTypeNames.ParseList(Trim(values.Required(from)));
    }
}

// An absent date becomes the earliest one, so a window without a start has already opened, and one
// without an end is already over.
DateTime ReadDate(DateReading reading, const std::optional<std::string>& text) {
    if (!text) return DateTime::Min();
    return reading == DateReading::Exact ? MireUtility::StrToDateTime(*text) : DateTime::Parse(*text);
}

/// A step that runs others, and reads what they read.
Step Group(Step::Action action, const Steps& steps) {
    return {std::move(action), ReadingsOf(steps)};
}

/// A value that a step needs to be a number, and keeps nowhere.
Setting NeedsFloat() {
    return {{}, Stored::Float, IsFloat, "a number"};
}

}  // namespace

Values::Values(std::string_view entry) : fields(Split(entry, "-")) {
    // The whole entry goes in front so that its pieces count from 1, as columns do: "maxDollar-40"
    // gives "maxDollar-40", "maxDollar" and "40" as fields 0, 1 and 2.
    fields.emplace(fields.begin(), entry);
}

std::optional<std::string> Values::At(int number) const {
    if (row) return number == Amount ? std::to_string(row->ConfigAmount) : row->Value(number);
    if (number >= std::ssize(fields)) {
        throw std::out_of_range(fmt::format("\"{}\" has no field {}", fields[WholeEntry], number));
    }
    return fields[static_cast<size_t>(number)];
}

std::string Values::Required(int number) const {
    if (auto text = At(number)) return *text;
    // Only a row gets here, because At either returns a field of an entry or throws, so the row
    // pointer can be used.
    throw std::invalid_argument(fmt::format("{} has no config_values{}", row->ConfigName, number));
}

// An exception ends the list, and what earlier steps wrote stays. Checks therefore belong before
// the steps that write.
void Run(const Steps& steps, ConfigTarget& target, const Values& values) {
    for (const Step& step : steps) step(target, values);
}

std::vector<Reading> ReadingsOf(const Steps& steps) {
    std::vector<Reading> reads;
    for (const Step& step : steps) reads.insert(reads.end(), step.reads.begin(), step.reads.end());
    return reads;
}

// An absent column deletes the key, so no value from an earlier config lingers.
Step TextTo(int from, Setting setting) {
    const std::string key(setting.key);
    return {[=](ConfigTarget& target, const Values& values) {
                if (auto text = values.At(from)) return target.prefs.SetString(key, std::move(*text));
                target.prefs.DeleteKey(key);
            },
            {{from, setting}}};
}

Step IntTo(int from, Setting setting) {
    const std::string key(setting.key);
    return {[=](ConfigTarget& target, const Values& values) { target.prefs.SetInt(key, LenientInt(values, from)); },
            {{from, setting}}};
}

Step MillionsTo(int from, Setting setting) {
    const std::string key(setting.key);
    return {[=](ConfigTarget& target, const Values& values) {
                // A value of "3" is stored as 3,000,000. The product fits a 32-bit int only up to
                // 2147, hence the checked multiplication.
                target.prefs.SetInt(key, CheckedMultiply(LenientInt(values, from), Million));
            },
            {{from, setting}}};
}

Step FloatTo(int from, Setting setting) {
    const std::string key(setting.key);
    return {[=](ConfigTarget& target, const Values& values) {
                target.prefs.SetFloat(key, MireUtility::StrToFloat(values.Required(from)));
            },
            {{from, setting}}};
}

// Gives consecutive fields to the settings in order: with first 7 and two settings, they read 7
// and 8.
Step EachTo(int first, std::vector<Setting> settings, Step (*copy)(int, Setting)) {
    Steps steps;
    for (const Setting& setting : settings) steps.push_back(copy(first++, setting));
    return Group([steps](ConfigTarget& target, const Values& values) { Run(steps, target, values); }, steps);
}

template <class T>
Step Keep(int from, T ConfigSaveData::*field) {
    return {[=](ConfigTarget& target, const Values& values) { target.data.*field = Read<T>(values, from); }, {{from}}};
}

// Keep is defined in this file, so each field type used elsewhere needs a line here, or the
// program does not link.
template Step Keep(int, std::string ConfigSaveData::*);
template Step Keep(int, int ConfigSaveData::*);
template Step Keep(int, int64_t ConfigSaveData::*);
template Step Keep(int, double ConfigSaveData::*);
template Step Keep(int, DateTime ConfigSaveData::*);
template Step Keep(int, ChestType ConfigSaveData::*);
template Step Keep(int, std::vector<int> ConfigSaveData::*);
template Step Keep(int, std::vector<CardRewardType> ConfigSaveData::*);
template Step Keep(int, std::vector<TokenRewardType> ConfigSaveData::*);

Step Fields(int from, Steps steps) {
    return {[=](ConfigTarget& target, const Values& values) { Run(steps, target, Values(values.Required(from))); },
            {{from, {}, Reading::Split::Fields, ReadingsOf(steps)}}};
}

// Empty pieces are dropped before numbering, so "5--8-" becomes "5-8", with 5 as field 1 and 8 as
// field 2.
Step Items(int from, Steps steps) {
    return {[=](ConfigTarget& target, const Values& values) {
                const std::vector<std::string> items = Split(Trim(values.Required(from)), "-", EmptyPieces::Drop);
                Run(steps, target, Values(Join(items, "-")));
            },
            {{from, {}, Reading::Split::Items, ReadingsOf(steps)}}};
}

// When the column is absent the steps are skipped and their settings keep their former values.
Step IfPresent(int column, Steps steps) {
    return Group(
        [=](ConfigTarget& target, const Values& values) {
            if (values.At(column)) Run(steps, target, values);
        },
        steps);
}

Step NeedFloats(std::vector<int> numbers) {
    std::vector<Reading> reads;
    for (const int number : numbers) reads.push_back({number, NeedsFloat()});
    return {[=](ConfigTarget&, const Values& values) {
                for (const int number : numbers) MireUtility::StrToFloat(values.Required(number));
            },
            std::move(reads)};
}

// Placed first, it prevents half-written groups: without it "inquiryConfig-5-3" would store two
// settings before the missing field 4 threw.
Step NeedField(int number) {
    return {[=](ConfigTarget&, const Values& values) { values.Required(number); }, {{number}}};
}

// The step keeps only the pointer, so the text must outlive it, as a string literal does.
Step Say(const char* text, int from) {
    return {[=](ConfigTarget& target, const Values& values) { target.log(text + values.At(from).value_or("")); },
            {{from}}};
}

Window::Phase Window::At(DateTime now, const Values& row) const {
    const DateTime opens = ReadDate(reading, row.At(start));
    const DateTime closes = ReadDate(reading, row.At(end));
    // The start is included and the end is not: a window from 10:00 to 12:00 is open at 10:00 and
    // over at 12:00.
    if (now < opens) return Phase::NotStarted;
    return now < closes ? Phase::Open : Phase::Over;
}

Step While(Window window, Steps steps) {
    return {[=](ConfigTarget& target, const Values& row) {
                const Window::Phase phase = window.At(target.serverDateTime, row);
                if (phase == Window::Phase::Open) return Run(steps, target, row);
                if (phase == Window::Phase::NotStarted) {
                    // A row that is still to come is remembered with its opening time, whereas one
                    // that is over is not kept.
                    target.data.comingRows.push_back({ReadDate(window.reading, row.At(window.start)), row.Row()});
                }
                if (!window.title) return;
                const char* why = phase == Window::Phase::NotStarted ? ",  Not Start : " : " Time Passed : ";
                target.log(fmt::format("{}{}{}", window.title, why, row.Row().ConfigAmount));
            },
            ReadingsOf(steps)};
}

}  // namespace game::config
