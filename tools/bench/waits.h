#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

#include "server/database/connection.h"

namespace bench {

/// Where the database's log stands, in bytes written since its start.
using Log = int64_t;
Log LogNow(server::Connection& database);

/// What the database's connections that carry out a statement do, sampled now and then: on a core, or waiting and for
/// what, by PostgreSQL's names of its waits.
class Waits {
public:
    void Sample(server::Connection& database);

    /// Counts the log that the load wrote while it was sampled, and the transactions that it committed.
    void Logged(Log bytes, double transactions);

    /// The mean number of them at a time, the most frequent things they did, each with its share, the log written
    /// for each transaction when it was counted, and how often a checkpoint was being written.
    std::string Told() const;

private:
    Log logged = 0;
    double committed = 0;
    std::map<std::string, int64_t> counts;
    int64_t all = 0;
    int samples = 0;
    /// The samples in which the database was writing a checkpoint.
    int checkpointing = 0;
};

/// Samples the database's connections into `waits`, on a connection of its own, as often as asked, for as long as it
/// lives.
class WaitSampler {
public:
    WaitSampler(const std::string& url, std::chrono::milliseconds period, Waits& waits);
    ~WaitSampler();
    WaitSampler(const WaitSampler&) = delete;
    WaitSampler& operator=(const WaitSampler&) = delete;

private:
    std::atomic<bool> sampling = true;
    std::jthread thread;
};

}  // namespace bench
