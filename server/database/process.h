#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// An open file, closed with its owner and not inherited by child processes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    /// Throws if the file cannot be opened.
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept;
    ~Descriptor();

    int Number() const { return number; }

private:
    int number = -1;
};

/// A lock between processes, on a file. It ends when its holder does, however that happens.
class FileLock {
public:
    enum class Mode { Shared, Exclusive };

    explicit FileLock(const std::filesystem::path& path);

    bool TryLock(Mode mode, std::chrono::milliseconds patience = {});
    void Unlock();
    const Descriptor& File() const { return file; }

private:
    Descriptor file;
};

struct SystemUser {
    uid_t id;
    gid_t group;
};

/// How to start a child process.
struct Command {
    std::vector<std::string> words;
    std::map<std::string, std::string> environment;
    /// The child's descriptor numbers, each with the one of ours that it stands for.
    std::map<int, int> descriptors;
    std::optional<SystemUser> user;
    /// A detached child outlives us and is deaf to our terminal. Any other is told to end when we do.
    bool detached = false;
};

pid_t Spawn(const Command& command);

/// The exit status of a child, as a shell would give it.
int Wait(pid_t child);

std::filesystem::path ThisProgram();
std::string ReadFile(const std::filesystem::path& path);

}  // namespace server
