// Reading a request's body: the fast parser must read every body as the gateway's JSON library does.

#include "server/gateway/body.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/gateway/refusal.h"

namespace tests {
namespace {

using server::Json;

/// The same values, each of the same kind (a whole number that is signed is not one that is unsigned).
bool Alike(const Json& one, const Json& other) {
    // The library finds 1 and 1.0 equal, so the types are compared first. At equal sizes, finding
    // each key of one object in the other is enough: neither can have more.
    if (one.type() != other.type() || one.size() != other.size()) return false;
    if (one.is_array()) {
        for (size_t i = 0; i < one.size(); ++i) {
            if (!Alike(one[i], other[i])) return false;
        }
        return true;
    }
    if (one.is_object()) {
        for (const auto& [key, value] : one.items()) {
            if (!other.contains(key) || !Alike(value, other[key])) return false;
        }
        return true;
    }
    return one == other;
}

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Body, IsReadAsTheLibraryReadsIt) {
    // Dumped once here and again as a string below, so that its escapes are themselves escaped.
    const std::string save = Json{{"coins", 12}, {"note", std::string(12'000, 'x') + "\"\\\n\u00e9"}}.dump();
    // 18446744073709551615 is the largest unsigned 64-bit number; one more, or one below the
    // signed minimum, becomes floating point in the library. A repeated key keeps its last value.
    // `Nested(31)` within its object makes 32 levels, the deepest that is read.
    const std::string texts[] = {
        R"({})",
        R"({"a": 1, "b": -1, "c": 0, "d": 1.5e3, "e": -0.25, "f": 18446744073709551615, "g": -9223372036854775808})",
        R"({"big": 18446744073709551616, "bigger": -9223372036854775809})",
        R"({"a": true, "b": false, "c": null, "d": [], "e": {}, "f": [1, "two", [3]]})",
        R"({"same": 1, "same": 2})",
        R"({"text": "\u00e9\ud83d\ude00\t\"\\\/", "ünï": "çödé"})",
        "{\"row\": {\"user_id\": \"u\", \"json_data_2\": " + Json(save).dump() + "}}",
        "{\"deep\": " + Nested(31) + "}",
        "\xef\xbb\xbf{\"after a byte order mark\": 1}",
        " \n\t{\"spaced\" : [ 1 , 2 ] }\r\n",
    };
    for (const std::string& text : texts) {
        EXPECT_TRUE(Alike(server::ParseObject(text), Json::parse(text))) << text;
    }
    // Checked apart because the library throws on an empty text.
    EXPECT_TRUE(server::ParseObject("").empty());
}

TEST(Body, WhatIsNoObjectOrTooDeepIsRefused) {
    // `Nested(40)` is refused as no object, whatever its depth. `Nested(32)` within an object
    // makes 33 levels, one too many.
    const std::pair<std::string, std::string> refused[] = {
        {"[1]", "a JSON object"},
        {"\"text\"", "a JSON object"},
        {Nested(40), "a JSON object"},
        {"{\"a\": 1", "a JSON object"},
        {"{\"a\": 1} {}", "a JSON object"},
        {"{\"a\": 01}", "a JSON object"},
        {"{\"a\": \"\xff\"}", "a JSON object"},
        {"{\"a\": \"\x01\"}", "a JSON object"},
        {"{\"deep\": " + Nested(32) + "}", "less deeply nested"},
        {"{\"deep\": " + Nested(2000) + "}", "less deeply nested"},
    };
    for (const auto& [text, expected] : refused) {
        // Only a Refusal is caught, so another kind of exception fails the test.
        try {
            server::ParseObject(text);
            ADD_FAILURE() << text << " was read";
        } catch (const server::Refusal& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(expected), std::string::npos) << text << ": " << refusal.what();
        }
    }
}

}  // namespace
}  // namespace tests
