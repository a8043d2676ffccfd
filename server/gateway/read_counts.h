#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace server {

/// What each player, and each address, has read in the current minute and day of UTC, counted in the gateway's memory
/// so that a read writes nothing. The database sets these counts against the limits (private.open_request). Each
/// gateway counts only what it serves, and starts afresh when it starts.
class ReadCounts {
public:
    struct Key {
        std::string player;
        /// Empty when the address is not known.
        std::string address;
        std::string target;
    };
    using Instant = std::chrono::system_clock::time_point;

    /// The counts of the read's player and address with this read among them, as a JSON object of a [minute, day,
    /// bytes of the day] for each of "player" and "address".
    std::string After(const Key& key, size_t bytes, Instant now);
    /// Counts a read that was answered.
    void Count(const Key& key, size_t bytes, Instant now);

private:
    struct Window {
        int64_t minute = 0;
        int64_t minuteReads = 0;
        int64_t day = 0;
        int64_t dayReads = 0;
        int64_t dayBytes = 0;
    };
    using Subject = std::pair<std::string, std::string>;

    static Window Turned(Window window, Instant now);
    /// Forgets the subjects whose day is over, at most once a minute.
    void Sweep(Instant now);

    std::mutex mutex;
    std::map<Subject, Window> players, addresses;
    int64_t sweptMinute = 0;
};

}  // namespace server
