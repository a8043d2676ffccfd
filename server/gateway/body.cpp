#include "server/gateway/body.h"

#include <fmt/format.h>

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

}  // namespace

Json ParseObject(const std::string& text) {
    if (text.empty()) return Json::object();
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
