#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Reading what clients send. Each function throws a Refusal that says what is wrong.
namespace server {

using Json = nlohmann::json;

/// An empty text counts as an empty object.
Json ParseObject(const std::string& text);

/// Checks that the value is an object with no keys but these, so that a misspelt filter cannot widen a read.
void RequireOnlyKeys(const Json& object, std::initializer_list<std::string_view> keys);

/// Null when the key is absent.
const Json& Field(const Json& object, const char* key);
const Json& ObjectField(const Json& object, const char* key);
/// Empty when the key is absent.
const Json& ListField(const Json& object, const char* key);
std::string TextField(const Json& object, const char* key);
std::string TextOf(const Json& value, std::string_view what);

/// JSON text, also of a value that quotes bytes which are not UTF-8.
std::string Dump(const Json& value);

}  // namespace server
