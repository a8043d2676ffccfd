/*
 * Counts requests and bytes per player, address and target, and refuses those beyond a limit. Take
 * checks and counts a request in one step under the mutex, and GiveBack undoes that count.
 * Unsettled copies the new counts into a batch for the database, and Settled subtracts that batch
 * and stores the totals that came back. The two belong in turn, linked by the copy kept in
 * sending.
 */
#include "server/gateway/request_counts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kDay = 24 * 60 * kMinute;
constexpr const char* kPlayer = "player";
constexpr const char* kAddress = "address";

int64_t Seconds(RequestCounts::Instant now) {
    return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace

// Works on a copy, so a count can be looked at without being changed. A window of another day
// comes back empty, while one of an earlier minute today keeps its day's counts.
RequestCounts::Window RequestCounts::Turned(Window window, Instant now) {
    const int64_t seconds = Seconds(now);
    const int64_t minute = seconds - seconds % kMinute, day = seconds - seconds % kDay;
    if (window.day != day) window = {.day = day};
    if (window.minute != minute) window.minute = minute, window.minuteRequests = 0;
    return window;
}

std::vector<RequestCounts::Subject> RequestCounts::SubjectsOf(const Key& key) const {
    std::vector<Subject> subjects{{kPlayer, key.player, key.target}};
    if (!key.address.empty()) subjects.emplace_back(kAddress, key.address, key.target);
    return subjects;
}

void RequestCounts::Obey(Limits given) {
    const std::scoped_lock lock(mutex);
    limits = std::move(given);
}

// The result points into limits, so it may be used only while the mutex is held. A player's own
// limit replaces "*" as a whole: if its perMinute is empty, the perMinute of "*" does not apply.
const RequestCounts::Limit* RequestCounts::LimitOf(const Subject& subject) const {
    const auto& [scope, name, target] = subject;
    if (const auto own = limits.find({scope, target}); own != limits.end()) return &own->second;
    if (scope != kPlayer) return nullptr;
    const auto any = limits.find({scope, "*"});
    return any == limits.end() ? nullptr : &any->second;
}

std::optional<RequestCounts::Passed> RequestCounts::Take(const Key& key, size_t bytes, Instant now) {
    // With a limit of 60 the sixtieth request passes and the sixty-first does not. An empty limit
    // is never passed.
    const auto beyond = [](int64_t count, const std::optional<int64_t>& limit) { return limit && count > *limit; };
    const std::scoped_lock lock(mutex);
    // Never goes back, even when requests arrive out of order. Unsettled uses it as its clock.
    latest = std::max(latest, now);
    Sweep(now);
    const std::vector<Subject> subjects = SubjectsOf(key);
    std::optional<Passed> passed;
    for (const Subject& subject : subjects) {
        const Limit* limit = LimitOf(subject);
        if (!limit) continue;
        const auto known = counts.find(subject);
        Window all;
        if (known != counts.end()) {
            // The database's total and the counts it has not confirmed add up to the whole. What
            // is being sent is still part of unsettled, so adding it would count it twice.
            const Window settled = Turned(known->second.settled, now), mine = Turned(known->second.unsettled, now);
            all = {.minuteRequests = settled.minuteRequests + mine.minuteRequests,
                   .dayRequests = settled.dayRequests + mine.dayRequests,
                   .dayBytes = settled.dayBytes + mine.dayBytes};
        }
        // With this request.
        if (beyond(all.minuteRequests + 1, limit->perMinute)) return Passed::Minute;
        if (beyond(all.dayRequests + 1, limit->perDay) ||
            beyond(all.dayBytes + static_cast<int64_t>(bytes), limit->bytesPerDay)) {
            // Only noted for now: the address is checked after the player and may still pass a
            // minute's limit, which is told first.
            passed = Passed::Day;
        }
    }
    if (passed) return passed;
    // Counting waits until every subject has been checked, so a refused request counts for none of
    // them. Subjects without a limit are counted too.
    for (const Subject& subject : subjects) {
        Counts& known = counts[subject];
        known.lastMinute = Seconds(now) / kMinute;
        Window& mine = known.unsettled;
        mine = Turned(mine, now);
        ++mine.minuteRequests;
        ++mine.dayRequests;
        mine.dayBytes += static_cast<int64_t>(bytes);
    }
    return std::nullopt;
}

void RequestCounts::GiveBack(const Key& key, size_t bytes, Instant takenAt) {
    const int64_t seconds = Seconds(takenAt);
    const std::scoped_lock lock(mutex);
    for (const Subject& subject : SubjectsOf(key)) {
        const auto found = counts.find(subject);
        if (found == counts.end()) continue;
        // Only while the window that took the request lasts. What is given back after the request was settled is a
        // count below nothing, which the next settling takes from the database's.
        Window& mine = found->second.unsettled;
        if (mine.day == seconds - seconds % kDay) --mine.dayRequests, mine.dayBytes -= static_cast<int64_t>(bytes);
        // A request taken at 12:00:59 and given back once the window has turned to 12:01 lowers
        // the day's count alone.
        if (mine.minute == seconds - seconds % kMinute) --mine.minuteRequests;
    }
}

RequestCounts::Batch RequestCounts::Unsettled() {
    std::vector<std::pair<Subject, Window>> sending;
    {
        const std::scoped_lock lock(mutex);
        for (auto& [subject, known] : counts) {
            // A batch that did not reach the database is sent again within this one. A window that was over when
            // the latest request came is not sent.
            known.sending = {};
            known.unsettled = Turned(known.unsettled, latest);
            const Window& mine = known.unsettled;
            // The test is for zero exactly, because a count below zero has to be sent as well.
            if (mine.minuteRequests == 0 && mine.dayRequests == 0 && mine.dayBytes == 0) continue;
            known.sending = mine;
            sending.emplace_back(subject, mine);
        }
    }
    // The JSON is built after the lock is released, so requests do not wait for it.
    if (sending.empty()) return {};
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [subject, window] : sending) {
        const auto& [scope, name, target] = subject;
        rows.push_back({{"scope", scope},
                        {"subject", name},
                        {"target", target},
                        {"minute", window.minute},
                        {"minute_requests", window.minuteRequests},
                        {"day", window.day},
                        {"day_requests", window.dayRequests},
                        {"day_bytes", window.dayBytes}});
    }
    return {rows.dump(), rows.size()};
}

void RequestCounts::Settled(const std::vector<std::vector<std::string>>& totals) {
    constexpr size_t kColumns = 8;
    const std::scoped_lock lock(mutex);
    // What was sent is settled now, limited or not; the rows of limited subjects come back with every gateway's counts.
    for (auto& [subject, known] : counts) {
        const Window sent = std::exchange(known.sending, {});
        // A window that was sent carries the day of the latest request, so day zero marks a
        // subject that was not in the batch.
        if (sent.day == 0) continue;
        Window& mine = known.unsettled;
        // Subtracts instead of clearing: if 5 were sent and 2 came meanwhile, 7 becomes 2. If the
        // window has turned since, it no longer holds what was sent, and nothing is taken off.
        if (mine.day == sent.day) mine.dayRequests -= sent.dayRequests, mine.dayBytes -= sent.dayBytes;
        if (mine.minute == sent.minute) mine.minuteRequests -= sent.minuteRequests;
        // Cleared so that a subject missing from the totals does not keep an old one.
        known.settled = {};
    }
    for (const std::vector<std::string>& row : totals) {
        if (row.size() != kColumns) throw std::runtime_error("settled counts in an unknown shape");
        const auto found = counts.find({row[0], row[1], row[2]});
        if (found == counts.end()) continue;
        found->second.settled = {.minute = std::stoll(row[3]),
                                 .minuteRequests = std::stoll(row[4]),
                                 .day = std::stoll(row[5]),
                                 .dayRequests = std::stoll(row[6]),
                                 .dayBytes = std::stoll(row[7])};
    }
}

void RequestCounts::Sweep(Instant now) {
    const int64_t minute = Seconds(now) / kMinute;
    if (minute == sweptMinute) return;
    sweptMinute = minute;
    // What the database holds of a subject that is forgotten is learnt again at the next settling after it returns.
    std::erase_if(counts, [&](const auto& item) {
        const Counts& known = item.second;
        const Window mine = Turned(known.unsettled, now);
        // A subject last counted in minute 100 stays through 101 and may go in 102, though not
        // while it has current counts to settle or a batch on its way that Settled must still
        // subtract.
        return known.lastMinute < minute - 1 && mine.minuteRequests == 0 && mine.dayRequests == 0 &&
               mine.dayBytes == 0 && known.sending.day == 0;
    });
}

}  // namespace server
