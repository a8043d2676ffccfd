// Runs a command with one throw-away PostgreSQL for all the tests that it starts.

#include <fmt/format.h>

#include "server/database/cluster.h"
#include "tools/harness/test_database.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: with-test-cluster COMMAND [ARGUMENT...]\n");
        return 2;
    }
    try {
        const auto cluster = harness::StartThrowAwayCluster();
        return server::Wait(server::Spawn({.words = std::vector<std::string>(argv + 1, argv + argc),
                                           .environment = {{harness::kClusterVariable, cluster->Url()}}}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "with-test-cluster: {}\n", error.what());
        return 1;
    }
}
