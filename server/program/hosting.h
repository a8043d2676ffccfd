#pragma once

#include <functional>
#include <thread>

#include "server/database/process.h"

// One local server for all the games that use a data folder. They agree through three locks in that folder:
// "guests" is shared by the running games, "server" is held by the server, and whoever holds "door" may start or
// stop it.
namespace server {

/// Runs a command with TOLLBRISK_SERVER set to the URL of the folder's server, starting that if it does not run.
/// Gives the command's exit status.
int Host(const std::filesystem::path& folder, const std::vector<std::string>& command);

/// The server's side. It must outlive the server's database, so that a successor waits for that to stop.
class HostedServer {
public:
    explicit HostedServer(std::filesystem::path folder);

    /// Lets the games in. The thread calls `stop` when the last of them has left.
    [[nodiscard]] std::jthread Open(const std::string& url, std::function<void()> stop);

private:
    bool ShutDoorIfEmpty();

    std::filesystem::path folder;
    FileLock door;
    FileLock guests;
    FileLock server;
};

}  // namespace server
