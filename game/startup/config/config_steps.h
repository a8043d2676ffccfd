#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs.h"
#include "game/core/config/config_record.h"
#include "game/core/language.h"
#include "game/startup/config_save_data.h"

namespace game {

/// Where the remote configuration goes, and what decides which of its rows count.
struct ConfigTarget {
    engine::Prefs& prefs;
    ConfigSaveData& data;
    DateTime serverDateTime;
    Language language = Language::Persian;
    bool chatModerator = false;
    std::function<void(std::string_view)> log;
    /// Hears the oldest version of the app that the server admits, once for each "ver" entry.
    std::function<void(float)> onVersion;
};

/// The words in which the catalogue is written. Each makes a step that copies one value to one place.
namespace config {

/// Numbered texts: the columns of a row, or the "-"-separated fields of an entry. Both count from 1.
class Values {
public:
    explicit Values(const ConfigModel& row) : row(&row) {}
    explicit Values(std::string_view entry);

    /// None for an empty column. Throws for a field that the entry does not have.
    std::optional<std::string> At(int number) const;
    /// Throws for an empty column too.
    std::string Required(int number) const;
    const ConfigModel& Row() const { return *row; }

private:
    const ConfigModel* row = nullptr;
    std::vector<std::string> fields;
};

/// The number of a row's `config_amount`, and of the whole text of an entry.
inline constexpr int Amount = 0;
inline constexpr int WholeEntry = 0;

/// What a step reads of its values, laid out for the content checker.
struct Reading {
    enum class Split {
        None,
        Fields,  ///< the value is split at "-", and `inner` reads its fields
        Items,   ///< the same without the empty pieces
    };

    int from = 0;
    /// What the value must be. Without a key, the step only needs the value, or keeps it elsewhere.
    std::optional<Setting> setting;
    Split split = Split::None;
    std::vector<Reading> inner;
};

/// One step of the catalogue, and what it reads.
struct Step {
    using Action = std::function<void(ConfigTarget&, const Values&)>;

    Step(Action action, std::vector<Reading> reads) : action(std::move(action)), reads(std::move(reads)) {}
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Step> && std::invocable<F&, ConfigTarget&, const Values&>)
    Step(F action) : action(std::move(action)) {}

    void operator()(ConfigTarget& target, const Values& values) const { action(target, values); }

    Action action;
    std::vector<Reading> reads;
};
using Steps = std::vector<Step>;
/// What the steps of a row or an entry do, by its name.
using Kinds = std::map<std::string_view, Steps>;

void Run(const Steps& steps, ConfigTarget& target, const Values& values);
std::vector<Reading> ReadingsOf(const Steps& steps);

// Copies to the stored settings. Each takes the fields of a record of the configuration, as `Int<&Record::field>(2)`,
// and the kind of the field's setting must be the one that the step writes.

/// An empty column removes the setting, so that its reader's default holds.
Step TextTo(int from, Setting setting);
/// A text that is no integer gives 0.
Step IntTo(int from, Setting setting);
Step MillionsTo(int from, Setting setting);
/// A text that is no number is a failure.
Step FloatTo(int from, Setting setting);
Step EachTo(int first, std::vector<Setting> settings, Step (*copy)(int, Setting));

template <auto field>
    requires StoredAs<field, Stored::Text>
Step Text(int from) {
    return TextTo(from, SettingOf<field>());
}
template <auto field>
    requires StoredAs<field, Stored::Int>
Step Int(int from) {
    return IntTo(from, SettingOf<field>());
}
template <auto field>
    requires StoredAs<field, Stored::Int>
Step Millions(int from) {
    return MillionsTo(from, SettingOf<field>());
}
template <auto field>
    requires StoredAs<field, Stored::Float>
Step Float(int from) {
    return FloatTo(from, SettingOf<field>());
}
/// Consecutive values, each to a text setting or to an integer setting.
template <auto... fields>
    requires(StoredAs<fields, Stored::Text> && ...)
Step Texts(int first) {
    return EachTo(first, {SettingOf<fields>()...}, TextTo);
}
template <auto... fields>
    requires(StoredAs<fields, Stored::Int> && ...)
Step Ints(int first) {
    return EachTo(first, {SettingOf<fields>()...}, IntTo);
}

/// To a field of the record, read as the field's type says. A list fails on an empty column; a date is read exactly.
template <class T>
Step Keep(int from, T ConfigSaveData::*field);

/// Splits a column at "-" and runs the steps on its fields.
Step Fields(int from, Steps steps);
/// The same on a list of integers, whose empty pieces do not count.
Step Items(int from, Steps steps);
Step IfPresent(int column, Steps steps);
/// Fails unless these fields are decimals. Put first, it makes an entry write all of its keys or none.
Step NeedFloats(std::vector<int> numbers);
Step NeedField(int number);
Step Say(const char* text, int from);

enum class DateReading {
    Exact,    ///< The stored form only; anything else is the earliest date.
    General,  ///< Any form of date; a text that is none is a failure.
};

/// The two columns between whose dates a row counts.
struct Window {
    enum class Phase { NotStarted, Open, Over };

    DateReading reading;
    int start;
    int end;
    /// What the log calls a row outside its window; null for silence.
    const char* title = nullptr;

    Phase At(DateTime now, const Values& row) const;
};

Step While(Window window, Steps steps);

}  // namespace config
}  // namespace game
