#include "server/database/cluster.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace server {
namespace {

namespace fs = std::filesystem;

// PostgreSQL is given its folder as an open descriptor and not by name: the name may lead through a home folder that
// its user cannot enter, or be too long for a socket.
constexpr int kFolderDescriptor = 3;
constexpr int kLockDescriptor = 4;
// A replica reaches its primary's socket in the same way, it and every process that it starts.
constexpr int kPrimaryDescriptor = 5;
constexpr std::chrono::seconds kPatienceWithPredecessor{15};
constexpr std::chrono::seconds kWriteBackPeriod{1};

constexpr const char* kSettings = "-c listen_addresses= -k $FOLDER -p 5432 -c log_min_messages=fatal";
constexpr const char* kThrowAwaySettings =
    "-c fsync=off -c synchronous_commit=on -c full_page_writes=off -c max_connections=500 -c wal_level=minimal "
    "-c max_wal_senders=0 -c wal_init_zero=off";
// A page that a connection writes out itself, to make room in the buffers, is handed to the disk within 256 kB. Left
// to the system, such pages gather for half a minute and go out together, and every commit waits behind them.
// After a checkpoint, the first change of each page writes the whole page into the log. By default a checkpoint
// comes at every gigabyte of log, which a busy server writes in a minute; it now comes every five minutes, as it
// does on a quiet one, with up to 8 GB of log between two, and the pages that it does write are compressed.
constexpr const char* kDurableSettings = "-c backend_flush_after=256kB -c wal_compression=lz4 -c max_wal_size=8GB";

/// PostgreSQL's own default of 128 MB of shared buffers is for a machine that does much else: a server that keeps the
/// game's data takes a quarter of the memory, as PostgreSQL advises, up to 8 GB. Pages are taken as they are used.
std::string SharedBuffersSetting() {
    constexpr int64_t kMegabyte = 1 << 20;
    constexpr int64_t kFewest = 128, kMost = 8 << 10;
    const int64_t memory = static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kMegabyte;
    return fmt::format("-c shared_buffers={}MB", std::clamp(memory / 4, kFewest, kMost));
}

/// PostgreSQL refuses to run as root.
std::optional<SystemUser> UnprivilegedUser() {
    if (geteuid() != 0) return std::nullopt;
    for (const char* name : {"postgres", "nobody"}) {
        if (const passwd* entry = getpwnam(name)) return SystemUser{entry->pw_uid, entry->pw_gid};
    }
    throw std::runtime_error("there is no unprivileged user to run PostgreSQL as");
}

/// Whoever can reach the socket is trusted, so the folder is closed to everyone else.
Descriptor OpenPrivateFolder(const fs::path& folder, const std::optional<SystemUser>& user) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    if (user && chown(folder.c_str(), user->id, user->group) != 0) {
        throw std::runtime_error("cannot hand " + folder.string() + " to PostgreSQL's user");
    }
    return {folder, O_RDONLY | O_DIRECTORY};
}

}  // namespace

Cluster::Cluster(fs::path path, Keeping keeping, const Cluster* primary)
    : folder(fs::absolute(path)),
      keeping(keeping),
      user(UnprivilegedUser()),
      directory(OpenPrivateFolder(folder, user)),
      primaryDirectory(primary ? Descriptor(primary->folder, O_RDONLY | O_DIRECTORY) : Descriptor()),
      lock(folder / "lock") {
    if (!lock.TryLock(FileLock::Mode::Exclusive, kPatienceWithPredecessor)) {
        throw std::runtime_error("another server is using " + folder.string());
    }
    log = Descriptor(folder / "log", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW);
    StartGuard();
    if (!fs::exists(folder / "cluster")) Create();
    if (fs::exists(folder / "cluster" / "postmaster.pid")) Run("pg_ctl stop -m fast || true");
    Start();
    if (keeping == Keeping::Durable) writeBack.emplace(folder / "cluster" / "base", kWriteBackPeriod);
}

Cluster::~Cluster() {
    writeBack.reset();
    lifeline = {};
    Wait(guard);
}

std::string Cluster::Url() const {
    return fmt::format("host=/proc/{}/fd/{} port=5432 user=tollbrisk dbname=postgres", getpid(), directory.Number());
}

void Cluster::Crash() {
    Run("pg_ctl stop -m immediate");
}

void Cluster::Start() {
    Run(fmt::format(R"(pg_ctl start -o "{} {}")", kSettings,
                    keeping == Keeping::ThrowAway ? std::string(kThrowAwaySettings)
                                                  : fmt::format("{} {}", kDurableSettings, SharedBuffersSetting())));
}

// The guard waits on a pipe that only this process writes to, and so wakes when we are gone for whatever reason.
void Cluster::StartGuard() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const Descriptor guardEnd(ends[0]);
    lifeline = Descriptor(ends[1]);

    Command command =
        Shell(keeping == Keeping::ThrowAway ? R"(read -r _; pg_ctl stop -m immediate; rm -rf "$FOLDER_NAME")"
                                            : "read -r _; pg_ctl stop -m fast");
    command.environment["FOLDER_NAME"] = folder;
    command.descriptors[STDIN_FILENO] = guardEnd.Number();
    command.descriptors[kLockDescriptor] = lock.File().Number();
    guard = Spawn(command);
}

// Under another name first, so that a start that was cut short leaves no half-made cluster.
void Cluster::Create() {
    if (primaryDirectory.Number() >= 0) {
        // A copy of the primary as it is now, with what it takes to follow it from there.
        return Run(
            fmt::format("rm -rf $FOLDER/new && pg_basebackup -h /proc/self/fd/{} -p 5432 -U tollbrisk -D $FOLDER/new "
                        "--write-recovery-conf --wal-method=stream --checkpoint=fast {} && mv $FOLDER/new $PGDATA",
                        kPrimaryDescriptor, keeping == Keeping::ThrowAway ? "--no-sync" : ""));
    }
    Run(
        fmt::format("rm -rf $FOLDER/new && initdb -D $FOLDER/new -U tollbrisk -A trust -E UTF8 --locale=C.UTF-8 {} && "
                    "mv $FOLDER/new $PGDATA",
                    keeping == Keeping::ThrowAway ? "--no-sync" : ""));
}

Command Cluster::Shell(const std::string& script) const {
    const std::string inside = fmt::format("/proc/self/fd/{}", kFolderDescriptor);
    Command command{.words = {"/bin/sh", "-c", script},
                    .environment = {{"PATH", POSTGRES_BIN ":/usr/bin:/bin"},
                                    {"LC_ALL", "C.UTF-8"},
                                    {"FOLDER", inside},
                                    {"PGDATA", inside + "/cluster"}},
                    .descriptors = {{STDOUT_FILENO, log.Number()},
                                    {STDERR_FILENO, log.Number()},
                                    {kFolderDescriptor, directory.Number()}},
                    .user = user,
                    .detached = true};
    if (primaryDirectory.Number() >= 0) command.descriptors[kPrimaryDescriptor] = primaryDirectory.Number();
    return command;
}

void Cluster::Run(const std::string& script) const {
    if (Wait(Spawn(Shell(script))) != 0) throw std::runtime_error("PostgreSQL failed:\n" + ReadFile(folder / "log"));
}

}  // namespace server
