/*
 * Checks how structs declared with RECORD turn into JSON text and back. Prize nests inside Parcel,
 * so one parcel exercises scalars, optionals, lists and raw Json together. The last test leaves
 * records aside and checks that Json values copy deeply.
 */
#include "game/core/record.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Prize {
    RECORD(Prize,
        Field(int, count, 1),
        Field(float, factor))
};

struct Parcel {
    RECORD(Parcel,
        Generated(int64_t, Id, "id"),
        Column(std::string, Sender, "sender_id"),
        Column(std::optional<DateTime>, OpenedAt, "opened_at"),
        Field(std::vector<Prize>, prizes),
        Field(Json, extra))
};

TEST(Record, RoundTripsInDeclarationOrder) {
    // The id is 2^53 + 1, which a double would round, so it must stay an integer both ways.
    const Parcel parcel{9'007'199'254'740'993, "گل\"", DateTime(2026, 1, 5), {{3, 1.1F}}, Json{{"a", true}}};
    EXPECT_EQ(ToJson(parcel), R"({"id":9007199254740993,"sender_id":"گل\"","opened_at":"2026-01-05T00:00:00Z",)"
                              R"("prizes":[{"count":3,"factor":1.1}],"extra":{"a":true}})");
    EXPECT_EQ(FromJson<Parcel>(ToJson(parcel)), parcel);
    EXPECT_EQ(ToJson(Parcel{}), R"({"id":0,"sender_id":"","opened_at":null,"prizes":[],"extra":null})");
}

TEST(Record, ReadsWhatIsMissingNullOrQuoted) {
    EXPECT_EQ(FromJson<Parcel>(R"({"sender_id":null,"unknown":1})"), Parcel{});
    // A quoted number fills an integer, an object read into a string keeps its JSON text, and a
    // quoted object is parsed as a prize.
    EXPECT_EQ(FromJson<Parcel>(R"({"id":"7","sender_id":{"a":1},"prizes":[{},"{\"count\":2.0}"]})"),
              (Parcel{.Id = 7, .Sender = R"({"a":1})", .prizes = {{1}, {2}}}));
}

TEST(Record, RefusesWhatDoesNotFit) {
    // 1.5 has a fraction, unlike 2.0 above; 2147483648 is one past the int maximum.
    for (const char* text : {"", "{", "[]", R"({"id":1.5})", R"({"id":18446744073709551615})", R"({"prizes":3})",
                             R"({"prizes":[{"count":2147483648}]})", R"({"opened_at":"soon"})"}) {
        EXPECT_THROW(FromJson<Parcel>(text), JsonError) << text;
    }
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST(Json, CopiesAndMembersAreIndependent) {
    const Json original{{"inner", {{"a", 1}}}};
    Json copy = original;
    Json inner = original["inner"];
    // Set must store a snapshot, or copy would contain itself and Dump would never end.
    copy.Set("self", copy);
    inner.Set("a", 2);
    EXPECT_EQ(original.Dump(), R"({"inner":{"a":1}})");
    EXPECT_EQ(copy.Dump(), R"({"inner":{"a":1},"self":{"inner":{"a":1}}})");
}

}  // namespace
}  // namespace game
