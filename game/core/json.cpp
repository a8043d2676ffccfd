/*
 * Wraps nlohmann's ordered JSON in a pointer that copies share. Parse, Array and Object make a
 * tree, operator[] and Items give handles into it, and Set and Append go through Unshared first,
 * so that a change stays with the handle it was made on. Reading runs from As through ReadInto to
 * the Read overload for the type, and a value that does not fit ends in Refuse.
 */
#include "game/core/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "game/core/texts.h"

namespace game {
namespace {

using Value = nlohmann::ordered_json;

/// Other players write some of what is read here, and copying or printing a value recurses once for each level.
constexpr int MaxDepth = 64;

[[noreturn]] void Refuse(const Value& value, std::string_view wanted) {
    throw JsonError(fmt::format("a JSON {} cannot be read as {}", value.type_name(), wanted));
}

/// A number, or a text that spells one.
template <typename Number>
Number ReadNumber(const Value& value, std::string_view wanted) {
    std::optional<Number> number;
    if (value.is_string()) {
        number = TryParse<Number>(value.get_ref<const std::string&>());
    } else if (value.is_number()) {
        // Numbers take the same way through text as spelled ones, so one parser decides what fits.
        // A whole double prints with ".0", which is cut off so that 3.0 can be read as the integer
        // 3.
        std::string text = value.dump();
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        number = TryParse<Number>(text);
    }
    if (!number) Refuse(value, wanted);
    return *number;
}

}  // namespace

Json::Json() : value(std::make_shared<Value>()) {}
Json::Json(std::initializer_list<Member> members) : Json(Object(members)) {}
Json::Json(std::string_view text) : value(std::make_shared<Value>(text)) {}
Json::Json(bool flag) : value(std::make_shared<Value>(flag)) {}
Json::Json(int64_t number) : value(std::make_shared<Value>(number)) {}
Json::Json(double number) : value(std::make_shared<Value>(number)) {}

// By way of its shortest text, so that 1.1 is not written as 1.100000023841858.
Json::Json(float number) : Json(TryParse<double>(fmt::format("{}", number)).value_or(number)) {}

Json Json::Holding(std::shared_ptr<Value> value) {
    Json json;
    json.value = std::move(value);
    return json;
}

Json Json::Array() {
    return Holding(std::make_shared<Value>(Value::value_t::array));
}

Json Json::Object(const std::vector<Member>& members) {
    auto object = std::make_shared<Value>(Value::value_t::object);
    auto& entries = object->get_ref<Value::object_t&>();
    entries.reserve(members.size());
    // ordered_json keeps its members in a vector, and emplace_back does not look for an equal key.
    // That saves a search for each member but leaves it to the caller to pass distinct keys.
    for (const Member& member : members) entries.emplace_back(member.key, *member.value.value);
    return Holding(std::move(object));
}

Json Json::Parse(std::string_view text) {
    // Runs during parsing, so a text that is too deep is refused before its whole tree is built.
    // Returning true keeps the value.
    const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
        if (depth > MaxDepth) throw JsonError("the JSON text is nested too deeply");
        return true;
    };
    // The parser's own message would quote the text, which may hold a token.
    auto parsed = std::make_shared<Value>(Value::parse(text, limitDepth, /*allow_exceptions=*/false));
    if (parsed->is_discarded()) throw JsonError("the text is not valid JSON");
    return Holding(std::move(parsed));
}

std::string Json::Dump() const {
    // Invalid UTF-8 is written as the replacement character; the library's default would throw.
    return value->dump(-1, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace);
}

std::string Json::DumpAscii() const {
    return value->dump(-1, ' ', /*ensure_ascii=*/true, Value::error_handler_t::replace);
}

bool Json::IsNull() const {
    return value->is_null();
}

bool Json::IsText() const {
    return value->is_string();
}

bool Json::IsArray() const {
    return value->is_array();
}

bool Json::IsObject() const {
    return value->is_object();
}

Json Json::operator[](std::string_view key) const {
    const auto member = value->find(std::string(key));
    // The handle points at the member but shares ownership of the whole tree, so it stays valid
    // after the parent handle is gone. On a value that is no object, find() gives end().
    return member == value->end() ? Json() : Holding({value, &*member});
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Refuse(*value, "a list");
    std::vector<Json> items;
    for (Value& item : *value) items.push_back(Holding({value, &item}));
    return items;
}

Value& Json::Unshared() {
    // Handles to a tree and to its parts share one count, so any other handle forces a copy. Only
    // the value under this handle is copied: changing a member taken from an object leaves the
    // object as it was.
    if (value.use_count() > 1) value = std::make_shared<Value>(*value);
    return *value;
}

void Json::Set(std::string_view key, const Json& member) {
    // Copied before the change, since `member` may be this very value: Set("a", x) on x itself
    // stores x as it was. A target that is neither null nor an object throws the library's
    // type_error, not JsonError.
    Value copy = *member.value;
    Unshared()[std::string(key)] = std::move(copy);
}

void Json::Append(const Json& item) {
    Value copy = *item.value;
    // Null becomes an array here; other kinds that are not arrays throw the library's type_error.
    Unshared().push_back(std::move(copy));
}

bool Json::operator==(const Json& other) const {
    return *value == *other.value;
}

Json Json::RecordObject() const {
    // A record may arrive as a text that holds its JSON, and is then parsed once more. The refusal
    // below names the outer kind, "string" for such a text.
    const Json object = IsText() ? Parse(As<std::string>()) : *this;
    if (!object.IsObject()) Refuse(*value, "a record");
    return object;
}

void Json::Read(std::string& target) const {
    // A text comes without its quotes, anything else as its JSON: the number 5 gives "5".
    target = IsText() ? value->get<std::string>() : Dump();
}

void Json::Read(bool& target) const {
    if (!value->is_boolean()) Refuse(*value, "a flag");
    target = value->get<bool>();
}

void Json::Read(int& target) const {
    target = ReadNumber<int>(*value, "a 32-bit integer");
}

void Json::Read(int64_t& target) const {
    target = ReadNumber<int64_t>(*value, "a 64-bit integer");
}

void Json::Read(float& target) const {
    target = ReadNumber<float>(*value, "a number");
}

void Json::Read(double& target) const {
    target = ReadNumber<double>(*value, "a number");
}

void Json::Read(DateTime& target) const {
    // A value that is no text is tried as its JSON text, so DateTime::TryParse alone decides what
    // passes.
    const auto time = DateTime::TryParse(As<std::string>());
    if (!time) Refuse(*value, "a date-time");
    target = *time;
}

}  // namespace game
