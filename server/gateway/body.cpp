#include "server/gateway/body.h"

#include <fmt/format.h>

#include <simdjson.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/gateway/refusal.h"

namespace server {
namespace {

// Copying and printing JSON recurse, so a deep enough value would overflow the stack.
constexpr int kMaxDepth = 32;

bool FitsDepth(const Json& value, int depth) {
    if (!value.is_structured()) return true;
    return depth > 0 &&
           std::all_of(value.begin(), value.end(), [&](const Json& item) { return FitsDepth(item, depth - 1); });
}

[[noreturn]] void Refuse(std::string_view what, std::string_view expected) {
    throw Refusal(Status::BadRequest, fmt::format("{} must be {}", what, expected));
}

/// The value as nlohmann's parser reads it: a whole number that is not negative is unsigned.
Json Converted(simdjson::dom::element element, int depth) {
    using Type = simdjson::dom::element_type;
    const Type type = element.type();
    if ((type == Type::ARRAY || type == Type::OBJECT) && depth == 0) Refuse("the body", "less deeply nested");
    switch (type) {
        case Type::ARRAY: {
            Json list = Json::array();
            // Held apart: a range of the result that get_array gives would outlive it.
            const simdjson::dom::array items = element.get_array().value_unsafe();
            for (const simdjson::dom::element item : items) {
                list.push_back(Converted(item, depth - 1));
            }
            return list;
        }
        case Type::OBJECT: {
            Json object = Json::object();
            // Of the same key twice, the last counts.
            const simdjson::dom::object fields = element.get_object().value_unsafe();
            for (const simdjson::dom::key_value_pair field : fields) {
                object[std::string(field.key)] = Converted(field.value, depth - 1);
            }
            return object;
        }
        case Type::INT64: {
            const int64_t number = element.get_int64().value_unsafe();
            return number >= 0 ? Json(static_cast<uint64_t>(number)) : Json(number);
        }
        case Type::UINT64: return element.get_uint64().value_unsafe();
        case Type::DOUBLE: return element.get_double().value_unsafe();
        case Type::STRING: return std::string(element.get_string().value_unsafe());
        case Type::BOOL: return element.get_bool().value_unsafe();
        case Type::NULL_VALUE: return nullptr;
    }
    throw std::logic_error("unknown kind of JSON value");
}

}  // namespace

Json ParseObject(const std::string& text) {
    if (text.empty()) return Json::object();
    // A save is most of a write's body, and a parser that reads a long text many bytes at a time takes a tenth of the
    // time. What it does not read, such as a whole number too long for 64 bits, is left to the slower one.
    thread_local simdjson::dom::parser parser;
    if (simdjson::dom::element root; parser.parse(text).get(root) == simdjson::SUCCESS) {
        if (!root.is_object()) Refuse("the body", "a JSON object");
        return Converted(root, kMaxDepth);
    }
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) Refuse("the body", "a JSON object");
    if (!FitsDepth(value, kMaxDepth)) Refuse("the body", "less deeply nested");
    return value;
}

void RequireOnlyKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object())
        throw Refusal(Status::BadRequest, fmt::format("expected an object with {}", fmt::join(keys, ", ")));
    for (const auto& item : object.items()) {
        if (std::ranges::find(keys, item.key()) == keys.end()) {
            throw Refusal(Status::BadRequest, fmt::format("unknown key \"{}\"", item.key()));
        }
    }
}

const Json& Field(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

const Json& ObjectField(const Json& object, const char* key) {
    const Json& value = Field(object, key);
    if (!value.is_object()) Refuse(key, "an object");
    return value;
}

const Json& ListField(const Json& object, const char* key) {
    const Json& value = Field(object, key);
    if (!value.is_array() && !value.is_null()) Refuse(key, "a list");
    return value;
}

std::string TextField(const Json& object, const char* key) {
    return TextOf(Field(object, key), key);
}

std::string TextOf(const Json& value, std::string_view what) {
    if (!value.is_string()) Refuse(what, "a text");
    std::string text = value.get<std::string>();
    if (text.find('\0') != std::string::npos) Refuse(what, "free of NUL characters");
    return text;
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace server
