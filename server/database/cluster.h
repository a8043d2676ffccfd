#pragma once

#include <optional>

#include "server/database/process.h"
#include "server/database/write_back.h"

namespace server {

/// A private PostgreSQL that keeps its files in one folder and is reached only through a Unix socket there.
/// It runs as long as this object lives, and is stopped even if the process is killed.
class Cluster {
public:
    enum class Keeping {
        Durable,
        /// Nothing is flushed to disk, and the folder is deleted at the end.
        ThrowAway,
    };

    /// Makes the cluster if the folder holds none, and starts it. Given a running primary, it is made as a streaming
    /// replica of that: a copy that follows every commit of the primary a moment later, and answers reads only. A
    /// primary that is thrown away keeps too little of its log to have replicas.
    Cluster(std::filesystem::path folder, Keeping keeping, const Cluster* primary = nullptr);
    ~Cluster();

    /// The connection string of its one database. Appending " dbname=NAME" gives that of another.
    std::string Url() const;

    /// Stops it as a crash would. Start brings it back.
    void Crash();
    void Start();

private:
    void StartGuard();
    void Create();
    Command Shell(const std::string& script) const;
    void Run(const std::string& script) const;

    std::filesystem::path folder;
    Keeping keeping;
    std::optional<SystemUser> user;
    Descriptor directory;
    /// The primary's folder, for a replica.
    Descriptor primaryDirectory;
    FileLock lock;
    Descriptor log;
    Descriptor lifeline;
    pid_t guard = 0;
    /// A durable cluster's data files are asked to the disk as they grow (see WriteBack).
    std::optional<WriteBack> writeBack;
};

}  // namespace server
