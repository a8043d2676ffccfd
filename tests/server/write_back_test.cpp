/*
 * Gives files chosen write times and checks how many of them server::WriteBack::Ask counts as
 * written since a given moment.
 */
#include "server/database/write_back.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The time is set last, after the stream has closed, because writing would move it.
void Write(const fs::path& path, fs::file_time_type at) {
    create_directories(path.parent_path());
    std::ofstream(path) << "page";
    last_write_time(path, at);
}

TEST(WriteBack, AsksForEachFileWrittenSinceTheRoundBeforeInEveryFolderBelow) {
    const TemporaryFolder base;
    const fs::file_time_type now = fs::file_time_type::clock::now();
    Write(base.Path() / "1" / "16384", now);
    Write(base.Path() / "1" / "16384_fsm", now - 1h);
    Write(base.Path() / "5" / "2619.1", now - 1s);
    create_directories(base.Path() / "5" / "pgsql_tmp");
    // One minute back takes two files, and two hours back also takes the hour-old one. The new
    // empty folder is never counted.
    EXPECT_EQ(server::WriteBack::Ask(base.Path(), now - 1min), 2);
    EXPECT_EQ(server::WriteBack::Ask(base.Path(), now - 2h), 3);
    EXPECT_EQ(server::WriteBack::Ask(base.Path(), now + 1min), 0);
}

TEST(WriteBack, AFolderThatIsNotThereYetHasNothingToAsk) {
    const TemporaryFolder folder;
    // The earliest possible time would take in any file, so the zero comes from the missing
    // folder.
    EXPECT_EQ(server::WriteBack::Ask(folder.Path() / "cluster" / "base", fs::file_time_type::min()), 0);
}

}  // namespace
}  // namespace tests
