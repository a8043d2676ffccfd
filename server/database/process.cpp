/*
 * Starts child processes and waits for them, and holds the files and locks that processes share.
 * Spawn prepares words, environment and descriptors before the fork, so that the child has nothing
 * left to allocate. The child places its descriptors, changes user and then becomes the program. A
 * failure after the fork reaches the parent as an exit status, which Wait gives.
 */
#include "server/database/process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

namespace server {
namespace {

constexpr int kCannotRun = 127;
constexpr int kKilledBySignal = 128;
constexpr int kFirstSpareDescriptor = 64;
constexpr std::chrono::milliseconds kLockRetry{10};

[[noreturn]] void ThrowSystemError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// The pointers lead into the caller's strings, which must neither change nor go away while they
// are in use. The null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// An addition replaces the inherited variable of the same name: "PATH=/bin" is looked up as "PATH"
// and left out if that was added.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& additions) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : additions) entries.push_back(name + "=" + value);
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string entry = *inherited;
        if (!additions.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    return entries;
}

// Runs between fork and exec, where nothing may allocate.
bool PrepareChild(const Command& command, std::map<int, int>& descriptors) {
    // Out of the way first, or placing one descriptor could overwrite the source of another.
    for (auto& [target, source] : descriptors) source = fcntl(source, F_DUPFD_CLOEXEC, kFirstSpareDescriptor);
    // For targets 3 and 4 with sources 4 and 3, the sources may have moved to 64 and 65, so
    // neither copy harms the other. dup2 leaves its copy open across exec, while the spares close.
    // A source that could not be moved is -1, which fails here.
    for (const auto& [target, source] : descriptors) {
        if (dup2(source, target) < 0) return false;
    }
    if (const auto& user = command.user) {
        // The groups go first, since a process that has given up root may no longer change them.
        if (chdir("/") || setgroups(0, nullptr) || setgid(user->group) || setuid(user->id)) return false;
    }
    // This comes after the change of user, because Linux forgets the parent-death signal when the
    // credentials change.
    return command.detached ? setsid() >= 0 : prctl(PR_SET_PDEATHSIG, SIGTERM) == 0;
}

}  // namespace

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number < 0) ThrowSystemError("cannot open " + path.string());
}

// The old file goes into `other`, which closes it on return.
Descriptor& Descriptor::operator=(Descriptor other) noexcept {
    std::swap(number, other.number);
    return *this;
}

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

FileLock::FileLock(const std::filesystem::path& path) : file(path, O_RDWR | O_CREAT) {}

// Without patience this tries once. Otherwise it tries again every 10 ms until the deadline,
// whatever made flock fail.
bool FileLock::TryLock(Mode mode, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(file.Number(), (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kLockRetry);
    }
    return true;
}

void FileLock::Unlock() {
    flock(file.Number(), LOCK_UN);
}

pid_t Spawn(const Command& command) {
    std::vector<std::string> words = command.words;
    std::vector<std::string> environment = EnvironmentWith(command.environment);
    std::map<int, int> descriptors = command.descriptors;
    const std::vector<char*> wordPointers = Pointers(words);
    const std::vector<char*> environmentPointers = Pointers(environment);

    const pid_t child = fork();
    if (child < 0) ThrowSystemError("cannot start " + words.at(0));
    if (child > 0) return child;
    // The program is looked up in our own PATH, not in one that the command adds.
    if (PrepareChild(command, descriptors)) execvpe(wordPointers[0], wordPointers.data(), environmentPointers.data());
    std::perror(wordPointers[0]);
    // Unlike exit, this leaves alone the output buffers and exit handlers copied from the parent.
    _exit(kCannotRun);
}

int Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return kCannotRun;
    }
    // A child ended by SIGTERM, signal 15, gives 128 + 15 = 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
}

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowSystemError("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace server
