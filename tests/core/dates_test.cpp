/*
 * Pins down how times are parsed, printed and calculated with, mostly through values at the edges.
 * The stored form is strict and has to survive a round trip unchanged, while Parse takes several
 * notations and turns them all into UTC. Results outside the years 1 to 9999 must throw.
 */
#include "game/core/dates.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, TheStoredFormIsExactAndSpansAllYears) {
    for (const char* text : {"01/01/0001 00:00:00", "02/29/2024 14:03:09", "12/31/9999 23:59:59"}) {
        EXPECT_EQ(DateTime::TryParseStored(text).value().ToString(), text);
    }
    for (const char* text : {"", "2024-12-31", "1/5/2026 14:03:09", "02/30/2024 00:00:00", "01/01/2024 24:00:00",
                             "01/01/0000 00:00:00", "01/05/2026 14:03:09 "}) {
        EXPECT_FALSE(DateTime::TryParseStored(text)) << text;
    }
    EXPECT_THROW(DateTime::Min() - 1s, std::range_error);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::range_error);
    // The hours are far beyond any integer tick count, so the range has to be checked before the
    // value is converted.
    EXPECT_THROW(DateTime(2026, 1, 1).AddHours(1e30), std::range_error);
}

TEST(DateTime, ReadsIsoTimesAsUtc) {
    // A zone offset is subtracted: 14:03 at +03:30 is 10:33 UTC, and 23:03 at -02 falls on the
    // next day. Without a zone the time is taken as UTC.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-05T14:03:09.25+03:30", "2026-01-05T10:33:09.250000Z"},
        {"2026-01-05T14:03:09.123456Z", "2026-01-05T14:03:09.123456Z"},
        {"2026-01-05 23:03:09-02", "2026-01-06T01:03:09Z"},
        {"2026-01-05T14:03:09", "2026-01-05T14:03:09Z"},
        {"0001-01-01T00:00:00+00:00", "0001-01-01T00:00:00Z"},
        {"2026-01-05", "2026-01-05T00:00:00Z"},
        {"1/5/2026 4:03:09", "2026-01-05T04:03:09Z"}};
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToIso(), iso);
    EXPECT_FALSE(DateTime::TryParse("2026-01-05T14:03:09 or so"));
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime time(2024, 3, 31, 18, 30);
    // 2024 is a leap year: 31 + 29 + 31 = 91.
    EXPECT_EQ(time.DayOfYear(), 91);
    EXPECT_EQ(time.Date(), DateTime(2024, 3, 31));
}

TEST(TimeSpan, CutsTowardsZero) {
    const TimeSpan span = 26h + 5min + 9900ms;
    EXPECT_EQ(span.CountdownText(), "26:05:09");
    EXPECT_EQ((-span).CountdownText(), "00:00:00");
    // Minus 26 hours splits into -1 day and -2 hours; rounding down would give -2 days.
    EXPECT_EQ((-span).Days(), -1);
    EXPECT_EQ((-span).Hours(), -2);
}

}  // namespace
}  // namespace game
