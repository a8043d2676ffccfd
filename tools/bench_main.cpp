// Runs the benchmarks that are named, or all of them, and prints a line "name value" for each. "record-mix" records
// anew the requests that players_held plays back, and "crowd URL ADDRESS" is one process of its players.

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "server/database/process.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/crowd.h"
#include "tools/bench/mix.h"

namespace {

constexpr std::pair<std::string_view, double (*)()> benchmarks[] = {
    {"gateway_vs_pgbench", bench::GatewayVsPgbench},
    {"rank_vs_count", bench::RankVsCount},
    {"top_1m_vs_10k", bench::Top1mVs10k},
    {"sockets_held", bench::SocketsHeld},
    {"players_held", bench::PlayersHeld},
    {"sim_speedup", bench::SimSpeedup},
    {"frame_p99_ms", bench::FrameP99Ms},
    {"rss_vs_empty_window", bench::RssVsEmptyWindow},
    {"start_overhead_s", bench::StartOverheadS},
};

int RunOne(std::string_view wanted) {
    for (const auto& [name, measure] : benchmarks) {
        if (name != wanted) continue;
        fmt::print("{} {:g}\n", name, measure());
        return 0;
    }
    throw std::runtime_error("there is no such benchmark");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string_view command = argc > 1 ? argv[1] : "";
        if (command == "crowd" && argc == 5) return bench::RunCrowd(argv[2], argv[3], bench::ReadMix(argv[4]));
        if (command == "record-mix" && argc == 2) {
            bench::WriteMix(bench::RecordMix(bench::kMixWarmUp, bench::kMixSeconds), bench::RecordedMixFile());
            return 0;
        }
        if (argc == 2) return RunOne(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }

    // Each in a process of its own, so that none inherits another's memory or caches.
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        for (const auto& benchmark : benchmarks) names.emplace_back(benchmark.first);
    }
    int status = 0;
    for (const std::string& name : names)
        status |= server::Wait(server::Spawn({.words = {server::ThisProgram(), name}}));
    return status;
}
