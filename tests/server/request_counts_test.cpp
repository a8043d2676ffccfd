// A gateway's counts of requests between two settlings with the database.

#include "server/gateway/request_counts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tests {
namespace {

using Instant = server::RequestCounts::Instant;
using Passed = server::RequestCounts::Passed;
using nlohmann::json;

const Instant kNoon = Instant(std::chrono::seconds(1'798'632'000));  // 2026-12-30 12:00 UTC
const server::RequestCounts::Key kAnn{"ann", "", "game_events"};

json Sent(server::RequestCounts& counts) {
    const server::RequestCounts::Batch batch = counts.Unsettled();
    return batch.rows.empty() ? json::array() : json::parse(batch.rows);
}

/// The database's answer to a batch: every row as it was sent, with `others` more requests of other gateways.
std::vector<std::vector<std::string>> Answer(const json& sent, int others = 0) {
    std::vector<std::vector<std::string>> rows;
    for (const json& row : sent) {
        rows.push_back({row["scope"], row["subject"], row["target"], row["minute"].dump(),
                        std::to_string(row["minute_requests"].get<int>() + others), row["day"].dump(),
                        std::to_string(row["day_requests"].get<int>() + others), row["day_bytes"].dump()});
    }
    return rows;
}

TEST(RequestCounts, ABatchThatIsNotAnsweredIsSentAgainWithWhatCameAfter) {
    server::RequestCounts counts;
    counts.Take(kAnn, 10, kNoon);
    ASSERT_EQ(Sent(counts).at(0)["day_requests"], 1);
    counts.Take(kAnn, 10, kNoon);
    const json again = Sent(counts);
    EXPECT_EQ(again.at(0)["day_requests"], 2);
    EXPECT_EQ(again.at(0)["day_bytes"], 20);
    // A request taken while the batch is on its way stays unsettled; the others' counts come in.
    counts.Take(kAnn, 10, kNoon);
    counts.Settled(Answer(again, 5));
    // The others' 5, the 2 settled, the one on its way and this one: 9 requests, and 40 bytes.
    counts.Obey({{{"player", "game_events"}, {.perDay = 9, .bytesPerDay = 40}}});
    EXPECT_EQ(counts.Take(kAnn, 10, kNoon), std::nullopt);
    EXPECT_EQ(counts.Take(kAnn, 0, kNoon), Passed::Day);
    EXPECT_EQ(Sent(counts).at(0)["day_requests"], 2);
}

TEST(RequestCounts, ARequestPastALimitIsNotCounted) {
    const server::RequestCounts::Key fromAnAddress{"ann", "203.0.113.7", "game_events"};
    const std::optional<Passed> no;
    struct Case {
        const char* what;
        server::RequestCounts::Limits limits;
        server::RequestCounts::Key key;
        size_t bytes;
        std::vector<std::optional<Passed>> verdicts;
    };
    const Case cases[] = {
        {"a minute's",
         {{{"player", "game_events"}, {.perMinute = 2, .perDay = 10}}},
         kAnn,
         0,
         {no, no, Passed::Minute}},
        {"a day's", {{{"player", "game_events"}, {.perDay = 1}}}, kAnn, 0, {no, Passed::Day, Passed::Day}},
        {"a day's bytes", {{{"player", "game_events"}, {.bytesPerDay = 25}}}, kAnn, 10, {no, no, Passed::Day}},
        {"a minute's before a day's",
         {{{"player", "game_events"}, {.perMinute = 1, .perDay = 1}}},
         kAnn,
         0,
         {no, Passed::Minute}},
        {"the player's * for a target without a limit",
         {{{"player", "*"}, {.perMinute = 1}}},
         kAnn,
         0,
         {no, Passed::Minute}},
        {"a target's own, none, before the player's *",
         {{{"player", "*"}, {.perMinute = 1}}, {{"player", "game_events"}, {}}},
         kAnn,
         0,
         {no, no, no}},
        {"an address's", {{{"address", "game_events"}, {.perMinute = 1}}}, fromAnAddress, 0, {no, Passed::Minute}},
        {"no address's *", {{{"address", "*"}, {.perMinute = 1}}}, fromAnAddress, 0, {no, no}},
        {"none of an unknown address", {{{"address", "game_events"}, {.perMinute = 1}}}, kAnn, 0, {no, no}},
        {"the address's with the player's",
         {{{"address", "game_events"}, {.perMinute = 5}}, {{"player", "game_events"}, {.perMinute = 1}}},
         fromAnAddress,
         0,
         {no, Passed::Minute}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        server::RequestCounts counts;
        counts.Obey(test.limits);
        for (const std::optional<Passed>& verdict : test.verdicts)
            EXPECT_EQ(counts.Take(test.key, test.bytes, kNoon), verdict);
        const auto counted = std::ranges::count(test.verdicts, no);
        for (const json& row : Sent(counts)) EXPECT_EQ(row["day_requests"], counted) << row;
    }
    // A minute later the minute's limit lets requests through again.
    server::RequestCounts counts;
    counts.Obey({{{"player", "game_events"}, {.perMinute = 1}}});
    EXPECT_EQ(counts.Take(kAnn, 0, kNoon), std::nullopt);
    EXPECT_EQ(counts.Take(kAnn, 0, kNoon + std::chrono::seconds(59)), Passed::Minute);
    EXPECT_EQ(counts.Take(kAnn, 0, kNoon + std::chrono::minutes(1)), std::nullopt);
}

TEST(RequestCounts, WhatIsGivenBackLeavesTheCounts) {
    const auto minute = std::chrono::minutes(1);
    struct Case {
        const char* what;
        std::chrono::system_clock::duration later;
        bool settledBetween;
        int minuteSent, daySent;
    };
    // A request is taken at noon, another later, and the first is given back.
    const Case cases[] = {
        {"at once", {}, false, 1, 1},
        {"after the minute turned", minute, false, 1, 1},
        {"after the day turned", std::chrono::hours(24), false, 1, 1},
        // The database holds the first, so the batch takes it away from the day there; its minute is over.
        {"after it was settled", minute, true, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        server::RequestCounts counts;
        counts.Take(kAnn, 10, kNoon);
        if (test.settledBetween) counts.Settled(Answer(Sent(counts)));
        counts.Take(kAnn, 10, kNoon + test.later);
        counts.GiveBack(kAnn, 10, kNoon);
        const json sent = Sent(counts);
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0]["minute_requests"], test.minuteSent);
        EXPECT_EQ(sent[0]["day_requests"], test.daySent);
        EXPECT_EQ(sent[0]["day_bytes"], 10 * test.daySent);
    }
}

}  // namespace
}  // namespace tests
