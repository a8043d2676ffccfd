/*
 * Counts what the database's busy connections wait for and turns the counts into one line of text.
 * Samples add to running totals, and shares and averages are worked out only when the line is
 * made. A caller may sample by itself, or let a thread do so over a connection of its own.
 */
#include "tools/bench/waits.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace bench {
namespace {

/// The things told.
constexpr size_t kTold = 6;

}  // namespace

// Subtracting the zero position gives a count of bytes, so the difference of two calls is the log
// written between them.
Log LogNow(server::Connection& database) {
    return std::stoll(server::FirstValue(database.RunScript("select pg_current_wal_lsn() - '0/0'")));
}

void Waits::Logged(Log bytes, double transactions) {
    logged += bytes;
    committed += transactions;
}

void Waits::Sample(server::Connection& database) {
    for (const auto& row : database.RunScript(
             "select coalesce(wait_event_type || ':' || wait_event, 'on a core'), count(*) from pg_stat_activity "
             "where state = 'active' and backend_type = 'client backend' and pid <> pg_backend_pid() group by 1")) {
        const int64_t count = std::stoll(row.at(1));
        // Three connections in the same wait add three, so shares weigh connections, not samples.
        counts[row.at(0)] += count;
        all += count;
    }
    // A checkpoint writes at a pace, between its waits, and a commit's flush shares the disk with those writes.
    checkpointing += server::FirstValue(database.RunScript(
                         "select count(*) from pg_stat_activity where backend_type = 'checkpointer' and wait_event "
                         "is distinct from 'CheckpointerMain'")) != "0";
    ++samples;
}

// If 10 samples saw 30 busy connections, 15 of them on a core, this tells 3.0 at a time and 50% on
// a core. Shares are of all sightings, so those told may sum to less than 100.
std::string Waits::Told() const {
    std::vector<std::pair<std::string, int64_t>> most(counts.begin(), counts.end());
    std::ranges::sort(most, std::greater{}, &std::pair<std::string, int64_t>::second);
    if (most.size() > kTold) most.resize(kTold);
    std::vector<std::string> told;
    for (const auto& [what, count] : most)
        told.push_back(fmt::format("{} {:.0f}%", what, 100.0 * static_cast<double>(count) / std::max<int64_t>(all, 1)));
    std::string log;
    // Without transactions the log is left out, which also avoids dividing by zero.
    if (committed > 0)
        log = fmt::format("; {:.0f} bytes of log a transaction", static_cast<double>(logged) / committed);
    return fmt::format("{:.1f} at a time: {}{}; a checkpoint under way in {:.0f}% of the samples",
                       static_cast<double>(all) / std::max(samples, 1), fmt::join(told, ", "), log,
                       100.0 * checkpointing / std::max(samples, 1));
}

WaitSampler::WaitSampler(const std::string& url, std::chrono::milliseconds period, Waits& waits)
    : thread([this, url, period, &waits] {
          server::Connection database(url);
          while (sampling) {
              waits.Sample(database);
              std::this_thread::sleep_for(period);
          }
      }) {}

WaitSampler::~WaitSampler() {
    // The loop reads this only between rounds, so a sleep under way still runs its full period.
    sampling = false;
}

}  // namespace bench
