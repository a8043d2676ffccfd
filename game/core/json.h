#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/dates.h"

namespace game {

/// A text is not JSON, or a value is not of the kind that its reader needs.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Who gives a field of a record its value.
enum class FieldSource { Game, Database };

/// A struct that lists its fields, as RECORD in record.h makes it do.
template <typename T>
concept Record = requires { typename T::RecordType; };

/// A JSON value, cheap to copy and cheap to compile. Numbers, texts, date-times, enumerations, optionals, lists and
/// records convert to it and back; an object is written `Json{{"name", name}, {"level", 3}}` and keeps that order.
class Json {
public:
    struct Member;

    /// Null.
    Json();
    Json(std::nullopt_t) : Json() {}
    Json(std::initializer_list<Member> members);
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(std::string_view text);
    Json(bool flag);
    Json(int number) : Json(int64_t{number}) {}
    Json(int64_t number);
    Json(float number);
    Json(double number);
    Json(DateTime time) : Json(time.ToIso()) {}
    template <typename Enum>
        requires std::is_enum_v<Enum>
    Json(Enum member) : Json(static_cast<int64_t>(member)) {}
    template <typename T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <typename T>
    Json(const std::vector<T>& items) : Json(Array()) {
        for (const T& item : items) Append(item);
    }
    template <Record T>
    Json(const T& record);

    static Json Array();
    /// An object of the given members, whose keys differ.
    static Json Object(const std::vector<Member>& members);
    /// Throws JsonError when the text is not JSON.
    static Json Parse(std::string_view text);

    /// The compact text.
    std::string Dump() const;
    /// The compact text, with every character beyond ASCII escaped, as the value of a header must be.
    std::string DumpAscii() const;

    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The member of an object; null when there is no such member, or no object.
    Json operator[](std::string_view key) const;
    /// The elements of an array. Throws JsonError for anything else.
    std::vector<Json> Items() const;

    /// Adds or replaces a member; null becomes an object.
    void Set(std::string_view key, const Json& member);
    void Append(const Json& item);

    /// The value as a T; null gives T's default. Throws JsonError when it is of another kind or does not fit.
    /// Numbers and records are also read out of a text that spells them, and a text reads anything as its JSON.
    template <typename T>
    T As() const {
        T result{};
        ReadInto(result);
        return result;
    }

    /// As, into an existing value. Null leaves it alone, and so do the missing members of a record.
    template <typename T>
    void ReadInto(T& target) const {
        if (!IsNull()) Read(target);
    }

    bool operator==(const Json& other) const;

private:
    using Value = nlohmann::ordered_json;

    static Json Holding(std::shared_ptr<Value> value);
    Value& Unshared();
    Json RecordObject() const;

    void Read(Json& target) const { target = *this; }
    void Read(std::string& target) const;
    void Read(bool& target) const;
    void Read(int& target) const;
    void Read(int64_t& target) const;
    void Read(float& target) const;
    void Read(double& target) const;
    void Read(DateTime& target) const;
    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Read(Enum& target) const {
        target = static_cast<Enum>(As<int>());
    }
    template <typename T>
    void Read(std::optional<T>& target) const {
        target = As<T>();
    }
    template <typename T>
    void Read(std::vector<T>& target) const {
        std::vector<T> items;
        for (const Json& item : Items()) items.push_back(item.As<T>());
        target = std::move(items);
    }
    template <Record T>
    void Read(T& target) const {
        const Json object = RecordObject();
        T::VisitFields(target, [&](const char* key, auto& field, FieldSource) { object[key].ReadInto(field); });
    }

    /// Shared between copies, and with the members and elements taken from it, until one of them changes.
    std::shared_ptr<Value> value;
};

struct Json::Member {
    std::string key;
    Json value;
};

/// The object of those fields of a record that `wanted` accepts by their source.
template <Record T>
Json FieldsAsJson(const T& record, bool (*wanted)(FieldSource)) {
    std::vector<Json::Member> members;
    T::VisitFields(record, [&](const char* key, const auto& field, FieldSource source) {
        if (wanted(source)) members.push_back({key, Json(field)});
    });
    return Json::Object(members);
}

template <Record T>
Json::Json(const T& record) : Json(FieldsAsJson(record, [](FieldSource) { return true; })) {}

/// The compact JSON text of a record, a list or any other value.
inline std::string ToJson(const Json& value) {
    return value.Dump();
}

/// Reads a record, a list or any other value from JSON text. Throws JsonError.
template <typename T>
T FromJson(std::string_view text) {
    return Json::Parse(text).As<T>();
}

}  // namespace game
