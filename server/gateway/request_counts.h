#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// What each player, and each address, has asked of each target in the current minute and day of UTC, counted in the
/// gateway's memory so that a request writes no counter of its own, and set against the operator's limits
/// (private.request_limits), which the gateway reads again at every settling.
///
/// Every gateway settles what it counted with the database about once a second, in one statement, and learns in the
/// answer what all the gateways together have counted of the same players and addresses. So a limit holds across
/// gateways, passed at most by what the other gateways let through since this one last settled: about a second of
/// the player's requests. A gateway that stops loses what it counted since then, as the database's counters, which
/// are not logged, are lost in a crash.
class RequestCounts {
public:
    struct Key {
        std::string player;
        /// Empty when the address is not known.
        std::string address;
        std::string target;
    };
    using Instant = std::chrono::system_clock::time_point;

    /// What the operator lets one subject ask of a target: none where it is empty.
    struct Limit {
        std::optional<int64_t> perMinute;
        std::optional<int64_t> perDay;
        std::optional<int64_t> bytesPerDay;
    };
    /// By scope ("player" or "address") and target. A player's target with no limit of its own takes the player's
    /// "*"; an address has limits only for the targets that name it.
    using Limits = std::map<std::pair<std::string, std::string>, Limit>;
    void Obey(Limits limits);

    /// The window of a limit that a request would pass.
    enum class Passed { Minute, Day };

    /// Counts a request that is about to be carried out, unless it would pass a limit of its player's or its address's:
    /// then it counts nothing and tells which, a minute's before a day's. Requests that arrive together are counted
    /// one after the other, so that they cannot all pass a limit.
    std::optional<Passed> Take(const Key& key, size_t bytes, Instant now);
    /// A request that was taken at `takenAt` but not carried out (refused, failed, or a repeat of a settled one) is not
    /// counted.
    void GiveBack(const Key& key, size_t bytes, Instant takenAt);

    /// What was counted since the last settling, as a JSON array of rows of private.request_counts, or empty when
    /// there is nothing. Neither this nor Settled needs the time, so that settling reads no clock but the requests'. It
    /// stays counted as unsettled until Settled is told the database's answer.
    struct Batch {
        std::string rows;
        size_t size = 0;
    };
    Batch Unsettled();
    /// The database's counts, of all gateways, of the rows of the last batch, each row as its scope, subject, target,
    /// minute, minute's requests, day, day's requests and day's bytes (as the database gives them). A row that is not
    /// among them has no limit.
    void Settled(const std::vector<std::vector<std::string>>& totals);

private:
    struct Window {
        int64_t minute = 0;
        int64_t minuteRequests = 0;
        int64_t day = 0;
        int64_t dayRequests = 0;
        int64_t dayBytes = 0;
    };
    struct Counts {
        /// What the database last told of all gateways, this one's settled requests included.
        Window settled;
        /// What this gateway counted since.
        Window unsettled;
        /// What of `unsettled` is on its way to the database.
        Window sending;
        int64_t lastMinute = 0;
    };
    /// A scope ("player" or "address"), its subject and the target.
    using Subject = std::tuple<std::string, std::string, std::string>;

    static Window Turned(Window window, Instant now);
    /// The request's subjects: its player and, when it is known, its address.
    std::vector<Subject> SubjectsOf(const Key& key) const;
    const Limit* LimitOf(const Subject& subject) const;
    /// Forgets, at most once a minute, the subjects that were settled and have been left alone for a minute since.
    void Sweep(Instant now);

    std::mutex mutex;
    std::map<Subject, Counts> counts;
    Limits limits;
    /// The time of the latest request taken.
    Instant latest;
    int64_t sweptMinute = 0;
};

}  // namespace server
