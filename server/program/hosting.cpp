/*
 * Lets several commands share one local server per data folder, by means of file locks and a URL
 * file. Host enters under the door lock, starts the server if none is ready, runs its command
 * while holding a share of the guests lock, then leaves. In the server's process HostedServer
 * holds the server lock, publishes the URL and polls until it can take the guests lock
 * exclusively, which means that nobody is left.
 */
#include "server/program/hosting.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace server {
namespace {

namespace fs = std::filesystem;
using enum FileLock::Mode;

constexpr const char* kDoorLock = "door.lock";
constexpr const char* kGuestsLock = "guests.lock";
constexpr const char* kServerLock = "server.lock";
constexpr const char* kUrlFile = "server.url";
constexpr const char* kLogFile = "server.log";

// Another host may hold the door through a whole start of the server, database migration included.
constexpr std::chrono::minutes kStartPatience{3};
constexpr std::chrono::seconds kStopPatience{10};
constexpr std::chrono::milliseconds kStartPoll{10};
constexpr std::chrono::milliseconds kGuestPoll{200};

bool IsFree(const fs::path& lock, std::chrono::milliseconds patience = {}) {
    return FileLock(lock).TryLock(Exclusive, patience);
}

void StartServer(const fs::path& folder) {
    // The file's appearance is the sign of a server that is ready, so one left by an earlier
    // server would end the wait below at once.
    fs::remove(folder / kUrlFile);
    const Descriptor nothing("/dev/null", O_RDONLY);
    const Descriptor log(folder / kLogFile, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);
    const pid_t child = Spawn({
        .words = {ThisProgram(), "serve", "--data", folder, "--local", "--listen", "127.0.0.1:0", "--hosted"},
        .descriptors = {{STDIN_FILENO, nothing.Number()}, {STDOUT_FILENO, log.Number()}, {STDERR_FILENO, log.Number()}},
        .detached = true,
    });
    while (!fs::exists(folder / kUrlFile)) {
        if (waitpid(child, nullptr, WNOHANG) != 0) {
            throw std::runtime_error("the local server did not start:\n" + ReadFile(folder / kLogFile));
        }
        std::this_thread::sleep_for(kStartPoll);
    }
}

/// Gives the server's URL.
std::string Enter(const fs::path& folder, FileLock& guests) {
    FileLock door(folder / kDoorLock);
    if (!door.TryLock(Exclusive, kStartPatience) || !guests.TryLock(Shared, kStopPatience)) {
        throw std::runtime_error("the local server in " + folder.string() + " does not answer");
    }
    // A held server lock without a URL file may belong to a server on its way out; the new one
    // waits for that lock in HostedServer's constructor.
    if (IsFree(folder / kServerLock) || !fs::exists(folder / kUrlFile)) StartServer(folder);
    return ReadFile(folder / kUrlFile);
}

}  // namespace

int Host(const fs::path& folder, const std::vector<std::string>& command) {
    fs::create_directories(folder);
    FileLock guests(folder / kGuestsLock);
    const std::string url = Enter(folder, guests);
    fmt::print("{}\n", url);
    std::fflush(stdout);

    const int status = Wait(Spawn({.words = command, .environment = {{"TOLLBRISK_SERVER", url}}}));

    // The server stops by itself; the last to leave only waits for that, so that nothing runs on after it.
    guests.Unlock();
    if (IsFree(folder / kGuestsLock)) IsFree(folder / kServerLock, kStopPatience);
    return status;
}

HostedServer::HostedServer(fs::path path)
    : folder(std::move(path)), door(folder / kDoorLock), guests(folder / kGuestsLock), server(folder / kServerLock) {
    if (!server.TryLock(Exclusive, kStopPatience))
        throw std::runtime_error("another server is using " + folder.string());
}

std::jthread HostedServer::Open(const std::string& url, std::function<void()> stop) {
    // A rename within a folder is atomic, so StartServer never sees the file half written.
    const fs::path draft = (folder / kUrlFile).concat(".new");
    std::ofstream(draft) << url;
    fs::rename(draft, folder / kUrlFile);

    return std::jthread([this, stop = std::move(stop)](std::stop_token ending) {
        while (!ending.stop_requested() && !ShutDoorIfEmpty()) std::this_thread::sleep_for(kGuestPoll);
        std::error_code ignored;
        fs::remove(folder / kUrlFile, ignored);
        stop();
    });
}

// Once empty, the door stays locked until this object ends, so newcomers wait in Enter. The guests
// lock is released all the same, since the last Host to leave probes it to learn whether to wait
// for the server.
bool HostedServer::ShutDoorIfEmpty() {
    if (!door.TryLock(Exclusive)) return false;
    const bool empty = guests.TryLock(Exclusive);
    (empty ? guests : door).Unlock();
    return empty;
}

}  // namespace server
