/*
 * Converts between calendar dates, text and the one value a DateTime holds, the time since the
 * start of year 1. Calendar work goes through the Unix epoch, since the date library counts from
 * 1970: SinceUnixEpoch leads out to it and FromUnix leads back. Shifts of a time end in operator+,
 * which keeps the result within the years 1 to 9999.
 */
#include "game/core/dates.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

using std::chrono::microseconds;
using Instant = date::sys_time<microseconds>;

constexpr int LastYear = 9999;
constexpr date::sys_days FirstDay = date::year{1} / 1 / 1;
// The first moment out of range, so comparisons with it exclude it.
constexpr date::sys_days EndDay = date::year{LastYear + 1} / 1 / 1;
constexpr const char* StoredForm = "%m/%d/%Y %T";
// Tried in this order. A form must use up the whole text, so a bare date does not match the start
// of a longer one.
constexpr const char* ReadableForms[] = {StoredForm, "%FT%T%Ez", "%FT%TZ",   "%FT%T",      "%F %T%Ez",
                                         "%F %T",    "%F",       "%m/%d/%Y", "%m/%d/%Y %R"};

date::sys_days DayOf(DateTime time) {
    // Floor, not a cast: an hour before 1970 belongs to 31 December 1969, while cutting towards
    // zero would give 1 January 1970.
    return date::floor<date::days>(Instant(time.SinceUnixEpoch().Duration()));
}

date::year_month_day CalendarOf(DateTime time) {
    return DayOf(time);
}

std::optional<DateTime> ReadForm(std::string_view text, const char* form) {
    std::istringstream stream{std::string(text)};
    // A new stream takes the global locale, which could change how the text is read.
    stream.imbue(std::locale::classic());
    Instant instant;
    date::from_stream(stream, form, instant);
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    // Checked here so that the caller gets no value; FromUnix would throw. A zone can push a time
    // over the edge: 0001-01-01T00:00:00+01:00 falls in year 0.
    if (instant < FirstDay || instant >= EndDay) return std::nullopt;
    return DateTime::FromUnix(instant.time_since_epoch());
}

}  // namespace

std::string TimeSpan::CountdownText() const {
    // The parts of a negative span are negative too, so it is raised to zero first.
    const TimeSpan left = std::max(*this, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", left.WholeHours(), left.Minutes(), left.Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto calendar = date::year{Narrow<int16_t>(year)} / Narrow<uint8_t>(month) / Narrow<uint8_t>(day);
    // Refuses days such as 30 February. The time of day is just added, so hour 24 gives the next
    // midnight.
    if (!calendar.ok()) throw std::range_error("no such date");
    using namespace std::chrono;
    *this = FromUnix(date::sys_days(calendar).time_since_epoch()) + (hours(hour) + minutes(minute) + seconds(second));
}

DateTime DateTime::FromUnix(TimeSpan sinceEpoch) {
    // The negated term is the 719162 days from year 1 to 1970.
    return Min() + -FirstDay.time_since_epoch() + sinceEpoch;
}

std::optional<DateTime> DateTime::TryParseStored(std::string_view text) {
    // The reader also takes single digits and fractions; only the exact form writes back as it was.
    const auto time = ReadForm(text, StoredForm);
    // "1/5/2026 14:03:09" is read but written back as "01/05/2026 14:03:09", so it is refused.
    return time && time->ToString() == text ? time : std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    for (const char* form : ReadableForms) {
        if (const auto time = ReadForm(trimmed, form)) return time;
    }
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw std::invalid_argument(fmt::format("\"{}\" is not a valid date", text));
}

std::string DateTime::ToString() const {
    // The time of day is under 24 hours, so the countdown text reads as a clock. Fractions of a
    // second are dropped.
    return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), TimeOfDay().CountdownText());
}

std::string DateTime::ToIso() const {
    // In microseconds: half a second is written as ".500000".
    const auto fraction = sinceMin.Duration() % std::chrono::seconds(1);
    return fmt::format("{:04}-{:02}-{:02}T{}{}Z", Year(), Month(), Day(), TimeOfDay().CountdownText(),
                       fraction.count() == 0 ? "" : fmt::format(".{:06}", fraction.count()));
}

TimeSpan DateTime::SinceUnixEpoch() const {
    return sinceMin + FirstDay.time_since_epoch();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::Date() const {
    // The time since year 1 is not negative, so cutting to whole days gives this day's midnight.
    return Min() + date::days(sinceMin.Days());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // AddMinutes, AddHours and AddDays end here too, so rounding to microseconds happens once.
    return *this + microseconds(RoundHalfEven(seconds * std::micro::den));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    sum.sinceMin = microseconds(CheckedAdd(sinceMin.Duration().count(), span.Duration().count()));
    // The last time allowed is one microsecond before year 10000.
    if (sum.sinceMin < TimeSpan() || sum.sinceMin >= EndDay - FirstDay) throw std::range_error("date out of range");
    return sum;
}

}  // namespace game
