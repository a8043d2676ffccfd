/*
 * Brings a database up to date from the share folder. Migrate runs each script once and remembers
 * its name, while Seed runs its scripts every time and stores files whose contents changed. Both
 * first take the same lock, so they wait for each other across processes. An error leaves through
 * the connection's destructor, which ends the session and with it the open transaction and the
 * lock.
 */
#include "server/database/setup.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <map>

#include "server/database/process.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBucket = "tollbrisk";

/// A session that has the setting-up of the database to itself, since several gateways may start at once.
Connection ConnectAlone(const std::string& url) {
    Connection connection(url);
    // The lock belongs to the session, not to a transaction, so it outlasts each commit in Migrate
    // and goes when the connection closes.
    connection.RunScript("select pg_advisory_lock(hashtext('tollbrisk setup'))");
    return connection;
}

/// The files below a folder, which may be absent, in the order of their own names.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The file name decides before the folder: b/0001_x.sql comes before a/0002_y.sql. The whole
    // path settles ties, so the order does not depend on how the folder is read.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(file.filename(), file); });
    return files;
}

std::vector<fs::path> ScriptsBelow(const fs::path& folder) {
    std::vector<fs::path> files = FilesBelow(folder);
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".sql"; });
    return files;
}

// Puts the file's path before PostgreSQL's message and keeps the SQLSTATE, so callers can still
// tell errors apart.
void RunFile(Connection& connection, const fs::path& file) {
    try {
        connection.RunScript(ReadFile(file));
    } catch (const DatabaseError& error) {
        throw DatabaseError(error.state, fmt::format("{}: {}", file.string(), error.what()));
    }
}

// Gives the hash as two hexadecimal digits for each byte. Stored digests are compared with it, so
// another hash or format would make every file load again.
std::string Digest(const std::string& bytes) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void LoadFiles(Connection& connection, const fs::path& storage) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    std::map<std::string, std::string> storedDigests;
    for (const auto& row : connection.Run({"select path, digest from private.files where bucket = $1", {kBucket}})) {
        storedDigests[row[0]] = row[1];
    }
    for (const fs::path& file : FilesBelow(storage)) {
        const std::string path = file.lexically_relative(storage);
        const std::string bytes = ReadFile(file);
        const std::string digest = Digest(bytes);
        // A path not stored yet reads as a blank digest, which equals no computed one, so its file
        // is inserted. Rows whose files have left the folder stay.
        if (storedDigests[path] == digest) continue;
        connection.Run({.sql = "insert into private.files (bucket, path, digest, bytes) values ($1, $2, $3, $4) "
                               "on conflict (bucket, path) do update set digest = $3, bytes = $4",
                        .parameters = {kBucket, path, digest, bytes},
                        .raw = true});
    }
}

}  // namespace

fs::path ShareFolder() {
    // For /opt/app/bin/gateway this is /opt/app/share.
    return ThisProgram().parent_path().parent_path() / "share";
}

void Migrate(const std::string& url, const fs::path& share) {
    const std::vector<fs::path> files = ScriptsBelow(share / "sql");
    if (files.empty()) throw std::runtime_error("no migrations in " + (share / "sql").string());

    Connection connection = ConnectAlone(url);
    connection.RunScript(
        "create schema if not exists private; create table if not exists private.migrations (name text primary key)");
    for (const fs::path& file : files) {
        // Each script shares a transaction with the record of its name, so a failure undoes both
        // and the next run tries it again. Scripts before it stay committed.
        connection.RunScript("begin");
        // A name already recorded conflicts and returns no row, which skips the script. The name
        // is without its folder, so two scripts of the same name in different folders count as
        // one.
        const Rows unseen = connection.Run(
            {"insert into private.migrations values ($1) on conflict do nothing returning name", {file.filename()}});
        if (!unseen.empty()) RunFile(connection, file);
        connection.RunScript("commit");
    }
}

void Seed(const std::string& url, const fs::path& share, Rivals rivals, std::optional<Instant> now) {
    Connection connection = ConnectAlone(url);
    // One transaction, so that players never see half of the new content.
    connection.RunScript("begin");
    // The false makes the setting last for the session rather than the transaction. It goes with
    // this connection.
    connection.Run({"select set_config('app.now', $1, false)", {ClockSetting(now)}});
    for (const fs::path& file : ScriptsBelow(share / "seed" / "content")) RunFile(connection, file);
    if (rivals == Rivals::With) {
        for (const fs::path& file : ScriptsBelow(share / "seed" / "rivals")) RunFile(connection, file);
    }
    LoadFiles(connection, share / "storage");
    connection.RunScript("commit");
}

}  // namespace server
