/*
 * A background thread that wakes once a period and asks the system to start writing out recently
 * changed files. Destroying the owner stops the thread, waking it from its pause.
 */
#include "server/database/write_back.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <system_error>

namespace server {

namespace fs = std::filesystem;

WriteBack::WriteBack(fs::path folder, std::chrono::milliseconds period)
    : thread([folder = std::move(folder), period](const std::stop_token& stop) {
          std::mutex pause;
          std::condition_variable_any wake;
          std::unique_lock lock(pause);
          // A file's time is only as fine as its file system's clock: a round looks back a period further.
          fs::file_time_type since = fs::file_time_type::clock::now();
          while (!wake.wait_for(lock, stop, period, [&stop] { return stop.stop_requested(); })) {
              // Taken before the walk, so that a file written during it counts in the next round.
              const fs::file_time_type round = fs::file_time_type::clock::now();
              // With a period of 5 s, a round at 12:00:10 after one at 12:00:05 takes files
              // written since 12:00:00.
              Ask(folder, since - period);
              since = round;
          }
      }) {}

size_t WriteBack::Ask(const fs::path& folder, fs::file_time_type since) {
    size_t asked = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code gone;
        if (!entry->is_regular_file(gone) || entry->last_write_time(gone) < since || gone) continue;
        const int file = open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0) continue;
        // An offset and length of 0 cover the whole file.
        if (sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE) == 0) ++asked;
        close(file);
    }
    return asked;
}

}  // namespace server
