#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tools/bench/cores.h"

namespace tests {
namespace {

using Clock = std::chrono::steady_clock;

void BusyFor(std::chrono::milliseconds length) {
    for (const auto end = Clock::now() + length; Clock::now() < end;) {
    }
}

/// One of the cores that this process may run on.
int SomeCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &allowed)) return core;
    return 0;
}

// Two threads kept busy on one core take turns on it: together they run about as long as the stretch lasts, and each
// waits while the other runs. They start after the sampling and end before its last reading, and what this thread did
// before the sampling does not count.
TEST(CoreSampler, CountsThreadsThatCameAndWentAndTheirWaitsForACore) {
    BusyFor(std::chrono::milliseconds(300));
    const auto start = Clock::now();
    bench::CoreSampler sampler({[](const bench::Process& process) { return process.pid == getpid(); },
                                [](const bench::Process& process) { return process.command == "no-such-command"; }},
                               std::chrono::milliseconds(20));
    {
        const int core = SomeCore();
        std::vector<std::jthread> busy;
        for (int thread = 0; thread < 2; ++thread) {
            busy.emplace_back([core] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(core, &one);
                sched_setaffinity(0, sizeof one, &one);
                BusyFor(std::chrono::milliseconds(400));
            });
        }
    }
    const std::vector<bench::CoreTime> spent = sampler.Spent();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    ASSERT_EQ(spent.size(), 2);
    // The two shared one core for 0.4 s, less what others took of it and what they did after their last reading.
    EXPECT_GT(spent[0].ran, 0.2);
    EXPECT_LT(spent[0].ran, elapsed);
    EXPECT_GT(spent[0].waited, 0.1);
    EXPECT_EQ(spent[1].ran, 0);
    EXPECT_EQ(spent[1].waited, 0);
}

TEST(CoreTally, TellsEachPartyThatRanByTransaction) {
    bench::CoreTally tally;
    tally.Add({{.ran = 0.002, .waited = 0.001}, {}, {.ran = 0.001}}, 10);
    tally.Add({{.ran = 0.002, .waited = 0.003}, {}, {.ran = 0.001}}, 10);
    EXPECT_EQ(tally.Told({"the database", "the gateway", "the clients"}),
              "the database 200 and 200, the clients 100 and 0 µs");
}

}  // namespace
}  // namespace tests
