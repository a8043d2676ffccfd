/*
 * Keeps in memory how many reads and bytes each player and each address has had per target, in
 * windows of the current minute and day. After works out the counts as if one more read were
 * included and stores nothing, while Count stores a read. Both hold the one mutex and pass every
 * window through Turned, so counts of a past minute or day read as zero.
 */
#include "server/gateway/read_counts.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kDay = 24 * 60 * kMinute;

int64_t Seconds(ReadCounts::Instant now) {
    return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace

ReadCounts::Window ReadCounts::Turned(Window window, Instant now) {
    const int64_t seconds = Seconds(now);
    // Both starts are rounded down: at second 90061 the minute starts at 90060 and the day at
    // 86400.
    const int64_t minute = seconds - seconds % kMinute, day = seconds - seconds % kDay;
    if (window.day != day) window = {.day = day};
    if (window.minute != minute) window.minute = minute, window.minuteReads = 0;
    return window;
}

std::string ReadCounts::After(const Key& key, size_t bytes, Instant now) {
    const auto counts = [&](const std::map<Subject, Window>& windows, const std::string& subject) {
        // A lookup with find adds no entry. Count never stores an empty address, so an unknown one
        // gets the figures of a first read.
        const auto found = windows.find({subject, key.target});
        const Window window = Turned(found == windows.end() ? Window() : found->second, now);
        return fmt::format("[{}, {}, {}]", window.minuteReads + 1, window.dayReads + 1,
                           window.dayBytes + static_cast<int64_t>(bytes));
    };
    const std::scoped_lock lock(mutex);
    return fmt::format(R"({{"player": {}, "address": {}}})", counts(players, key.player),
                       counts(addresses, key.address));
}

void ReadCounts::Count(const Key& key, size_t bytes, Instant now) {
    const auto count = [&](std::map<Subject, Window>& windows, const std::string& subject) {
        Window& window = windows[{subject, key.target}];
        window = Turned(window, now);
        ++window.minuteReads;
        ++window.dayReads;
        window.dayBytes += static_cast<int64_t>(bytes);
    };
    const std::scoped_lock lock(mutex);
    Sweep(now);
    count(players, key.player);
    if (!key.address.empty()) count(addresses, key.address);
}

// The caller must hold the mutex, since Sweep walks both maps without locking.
void ReadCounts::Sweep(Instant now) {
    const int64_t seconds = Seconds(now);
    if (seconds / kMinute == sweptMinute) return;
    sweptMinute = seconds / kMinute;
    const int64_t today = seconds - seconds % kDay;
    for (auto* windows : {&players, &addresses}) {
        std::erase_if(*windows, [&](const auto& item) { return item.second.day != today; });
    }
}

}  // namespace server
