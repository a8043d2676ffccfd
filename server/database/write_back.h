#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <thread>

namespace server {

/// PostgreSQL writes each new page of a file through the system's cache without asking for it to go to the disk, and
/// a page that stays in its buffers is written again only at the next checkpoint. So a growing database leaves the
/// system holding minutes of its data unwritten, which the system then sends to the disk in one burst that every
/// commit's flush waits behind. This asks the system, every period, to start writing out what the files under a folder
/// hold unwritten, as PostgreSQL asks for the pages that it writes out itself. It only starts the writes: nothing here
/// waits for the disk.
class WriteBack {
public:
    WriteBack(std::filesystem::path folder, std::chrono::milliseconds period);

    /// One round: asks for each regular file under the folder that was written to since `since`, and gives how many.
    /// A file that goes away meanwhile is passed over.
    static size_t Ask(const std::filesystem::path& folder, std::filesystem::file_time_type since);

private:
    std::jthread thread;
};

}  // namespace server
