#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/prefs.h"
#include "game/core/dates.h"
#include "game/core/record.h"

namespace game::config {

/// Which kind of stored setting holds a configured value. The catalogue writes it as that kind, and the record reads it
/// so.
enum class Stored { Int, Float, Text };

/// How the text of a setting reads as its field's type. Each is lenient as the game has always been: a piece that is no
/// number is 0, a text that is no date none.
template <class T>
T FromText(std::string_view text);

/// Whether an authored text reads as the type without falling back, for the content checker.
template <class T>
bool IsText(std::string_view text);

/// What an authored text of the type must be, in the content checker's words.
template <class T>
inline constexpr std::string_view TextKind = "a value of its kind";
template <>
inline constexpr std::string_view TextKind<int> = "an integer";
template <>
inline constexpr std::string_view TextKind<int64_t> = "an integer";
template <>
inline constexpr std::string_view TextKind<std::vector<int>> = "whole numbers joined by \"-\"";
template <>
inline constexpr std::string_view TextKind<std::optional<DateTime>> = "a date";

/// A configured value as the catalogue and the content checker see it: its key among the stored settings, its kind,
/// and whether an authored text is a proper value of it.
struct Setting {
    std::string_view key;
    Stored stored = Stored::Text;
    bool (*accepts)(std::string_view) = nullptr;
    /// What `accepts` asks for, for the checker's message.
    std::string_view expected;
};

/// One field of a record with its setting.
template <class Record, class T>
struct Declared {
    T Record::*field;
    Setting setting;
};

bool IsInt(std::string_view text);
bool IsFloat(std::string_view text);

template <Stored stored, class Record, class T>
constexpr Declared<Record, T> Declare(T Record::*field, std::string_view key) {
    if constexpr (stored == Stored::Int) {
        return {field, {key, stored, IsInt, "an integer"}};
    } else if constexpr (stored == Stored::Float) {
        return {field, {key, stored, IsFloat, "a number"}};
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        return {field, {key, stored, nullptr, {}}};
    } else {
        return {field, {key, stored, IsText<T>, TextKind<T>}};
    }
}

template <class Member>
struct MemberOf;
template <class Record, class T>
struct MemberOf<T Record::*> {
    using RecordType = Record;
};

/// The setting of a field of a record, found at compile time.
template <auto field>
constexpr Setting SettingOf() {
    using Record = typename MemberOf<decltype(field)>::RecordType;
    Setting found{};
    std::apply(
        [&](const auto&... declared) {
            const auto match = [&](const auto& one) {
                if constexpr (std::is_same_v<decltype(one.field), decltype(field)>) {
                    if (one.field == field) found = one.setting;
                }
            };
            (match(declared), ...);
        },
        Record::Settings());
    return found;
}

/// A field of a record that is kept as that kind of setting.
template <auto field, Stored stored>
concept StoredAs = !SettingOf<field>().key.empty() && SettingOf<field>().stored == stored;

/// Writes a field's setting from the game itself, as the catalogue would.
template <auto field>
    requires StoredAs<field, Stored::Int>
void Store(engine::Prefs& prefs, int value) {
    prefs.SetInt(SettingOf<field>().key, value);
}

}  // namespace game::config

/// Declares a feature's configuration once: each field with the key of the stored setting that holds it, and the
/// default that a setting that the server never gave reads as. That gives the members, `Read(prefs)`, which reads
/// every field as its type says, and `Settings()`, through which the catalogue writes the fields and the content
/// checker checks what is authored for them. A key is spelled nowhere else.
///
///     struct InviteConfig {
///         CONFIG_RECORD(InviteConfig,
///             Int(state, "pInviteState"),                        // an integer setting; 0 when never given
///             Float(factor, "pInviteFactor", 1.5f),              // a float one, with its default
///             Text(std::vector<int>, counts, "pInviteCount", "1-2"),  // a text one, read as the type says
///             MaybeInt(cap, "pInviteCap"))                       // none when never given; MaybeFloat, MaybeText
///     };
///     const InviteConfig config = InviteConfig::Read(Prefs());
#define CONFIG_RECORD(Name, ...)                                      \
    using ConfigType = Name;                                          \
    RECORD_EACH(CONFIG_MEMBER_, __VA_ARGS__)                          \
    static Name Read(const ::engine::Prefs& prefs) {                  \
        Name self;                                                    \
        RECORD_EACH(CONFIG_READ_, __VA_ARGS__)                        \
        return self;                                                  \
    }                                                                 \
    static constexpr auto Settings() {                                \
        return std::tuple{RECORD_EACH(CONFIG_DECLARE_, __VA_ARGS__)}; \
    }                                                                 \
    bool operator==(const Name&) const = default;

#define CONFIG_MEMBER_Int(name, key, ...) int name{};
#define CONFIG_MEMBER_MaybeInt(name, key) std::optional<int> name{};
#define CONFIG_MEMBER_MaybeFloat(name, key) std::optional<float> name{};
#define CONFIG_MEMBER_MaybeText(name, key) std::optional<std::string> name{};
#define CONFIG_MEMBER_Float(name, key, ...) float name{};
#define CONFIG_MEMBER_Text(Type, name, key, ...) Type name{};

#define CONFIG_READ_Int(name, key, ...) self.name = prefs.GetInt(key __VA_OPT__(, ) __VA_ARGS__);
#define CONFIG_READ_MaybeInt(name, key) \
    if (prefs.HasInt(key)) self.name = prefs.GetInt(key);
#define CONFIG_READ_MaybeFloat(name, key) \
    if (prefs.HasFloat(key)) self.name = prefs.GetFloat(key);
#define CONFIG_READ_MaybeText(name, key) \
    if (prefs.HasKey(key)) self.name = prefs.GetString(key);
#define CONFIG_READ_Float(name, key, ...) self.name = prefs.GetFloat(key __VA_OPT__(, ) __VA_ARGS__);
#define CONFIG_READ_Text(Type, name, key, ...) \
    self.name = ::game::config::FromText<Type>(prefs.GetString(key __VA_OPT__(, ) __VA_ARGS__));

#define CONFIG_DECLARE_Int(name, key, ...) ::game::config::Declare<::game::config::Stored::Int>(&ConfigType::name, key),
#define CONFIG_DECLARE_MaybeInt(name, key) ::game::config::Declare<::game::config::Stored::Int>(&ConfigType::name, key),
#define CONFIG_DECLARE_MaybeFloat(name, key) \
    ::game::config::Declare<::game::config::Stored::Float>(&ConfigType::name, key),
#define CONFIG_DECLARE_MaybeText(name, key) \
    ::game::config::Declare<::game::config::Stored::Text>(&ConfigType::name, key),
#define CONFIG_DECLARE_Float(name, key, ...) \
    ::game::config::Declare<::game::config::Stored::Float>(&ConfigType::name, key),
#define CONFIG_DECLARE_Text(Type, name, key, ...) \
    ::game::config::Declare<::game::config::Stored::Text>(&ConfigType::name, key),
