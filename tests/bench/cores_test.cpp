#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "tools/bench/cores.h"

namespace tests {
namespace {

using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Keeps this thread on a core until it has run for that long, however long others keep it waiting.
void BusyFor(double seconds) {
    for (const double end = ThreadSeconds() + seconds; ThreadSeconds() < end;) {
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

// Two threads kept busy on one core until each has run 0.2 s take turns on it: together they run no longer than the
// stretch lasts, and each waits while the other runs. They start after the sampling began, and what this thread did
// before it does not count.
TEST(CoreSampler, CountsThreadsThatStartedSinceAndTheirWaitsForACore) {
    BusyFor(0.5);
    const auto start = Clock::now();
    bench::CoreSampler sampler({[](const bench::Process& process) { return process.pid == getpid(); },
                                [](const bench::Process& process) { return process.command == "no-such-command"; }},
                               std::chrono::milliseconds(20));
    std::latch ran(2);
    std::atomic<bool> done = false;
    std::vector<std::jthread> busy;
    for (int thread = 0; thread < 2; ++thread) {
        busy.emplace_back([core = SomeCore(), &ran, &done] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            sched_setaffinity(0, sizeof one, &one);
            BusyFor(0.2);
            ran.count_down();
            // Still there for the last reading.
            while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    ran.wait();
    const std::vector<bench::CoreTime> spent = sampler.Spent();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    done = true;

    ASSERT_EQ(spent.size(), 2);
    EXPECT_GE(spent[0].ran, 0.4);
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

// A process that ends between the opening of its file and its reading fails the read; so does a folder, which stands
// for it here. Such a process is as good as gone, and the bench goes on.
TEST(StatFields, GivesAProcessFieldsAndNothingForOneWhoseFileFailsToRead) {
    const std::vector<std::string> own = bench::StatFields("/proc/self");
    ASSERT_GE(own.size(), 2);
    EXPECT_EQ(own[1], std::to_string(getppid()));

    const std::filesystem::path ended = std::filesystem::temp_directory_path() / fmt::format("ended-{}", getpid());
    std::filesystem::create_directories(ended / "stat");
    EXPECT_TRUE(bench::StatFields(ended).empty());
    EXPECT_TRUE(bench::StatFields(ended / "none").empty());
    std::filesystem::remove_all(ended);
}

}  // namespace
}  // namespace tests
