#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

#include "server/database/connection.h"

namespace bench {

/// What the database's connections that carry out a statement do, sampled now and then: on a core, or waiting and for
/// what, by PostgreSQL's names of its waits.
class Waits {
public:
    void Sample(server::Connection& database);

    /// The mean number of them at a time, and the most frequent things they did, each with its share.
    std::string Told() const;

private:
    std::map<std::string, int64_t> counts;
    int64_t all = 0;
    int samples = 0;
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
