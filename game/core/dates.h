#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A length of time, possibly negative. Any std::chrono duration converts to it: `now + 24h`, `left <= 0s`.
/// Whole parts cut towards zero.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    template <typename Rep, typename Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : micros(std::chrono::round<std::chrono::microseconds>(duration).count()) {}

    constexpr std::chrono::microseconds Duration() const { return std::chrono::microseconds(micros); }

    // The parts as a clock shows them: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return static_cast<int>(micros / Day); }
    constexpr int Hours() const { return static_cast<int>(micros % Day / Hour); }
    constexpr int Minutes() const { return static_cast<int>(micros % Hour / Minute); }
    constexpr int Seconds() const { return static_cast<int>(micros % Minute / Second); }

    constexpr double TotalDays() const { return static_cast<double>(micros) / Day; }
    constexpr double TotalHours() const { return static_cast<double>(micros) / Hour; }
    constexpr double TotalMinutes() const { return static_cast<double>(micros) / Minute; }
    constexpr int64_t WholeHours() const { return micros / Hour; }
    constexpr int64_t WholeSeconds() const { return micros / Second; }

    /// "26:05:09": hours that run past 24, minutes and seconds. A span that has run out gives "00:00:00".
    std::string CountdownText() const;

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Duration() + b.Duration(); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Duration() - b.Duration(); }
    constexpr TimeSpan operator-() const { return -Duration(); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static constexpr int64_t Second = 1'000'000;
    static constexpr int64_t Minute = 60 * Second;
    static constexpr int64_t Hour = 60 * Minute;
    static constexpr int64_t Day = 24 * Hour;

    int64_t micros = 0;
};

/// A date and time of the years 1 to 9999, without a zone. The default is the earliest, which stands for "never".
/// Whatever would leave those years throws std::range_error.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime FromUnix(TimeSpan sinceEpoch);

    /// Reads exactly the stored form, "MM/dd/yyyy HH:mm:ss".
    static std::optional<DateTime> TryParseStored(std::string_view text);
    /// Reads the stored form or ISO 8601, each also without its time. A zone is converted to UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// TryParse that throws std::invalid_argument for any other text.
    static DateTime Parse(std::string_view text);

    /// The stored form: "01/05/2026 14:03:09".
    std::string ToString() const;
    /// "2026-01-05T14:03:09Z", with the fraction of the second when there is one.
    std::string ToIso() const;
    TimeSpan SinceUnixEpoch() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    int Hour() const { return sinceMin.Hours(); }
    int Minute() const { return sinceMin.Minutes(); }
    int Second() const { return sinceMin.Seconds(); }
    /// The midnight at which this day began.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return a.sinceMin - b.sinceMin; }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    TimeSpan sinceMin;
};

}  // namespace game
