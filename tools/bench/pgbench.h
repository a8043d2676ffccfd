#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "server/database/connection.h"

// pgbench's rate for the two transactions that a playing player's writes mostly are, a score submission and a save
// upsert, each in one round trip and answered as JSON with nothing in between: the yardstick of the gateway's writes.
namespace bench {

/// What pgbench runs around the two writes.
enum class Around {
    /// The gateway's bookkeeping of a request without an id, each write and it in one round trip.
    Bookkeeping,
    /// Nothing: each write one statement, its own transaction. The physical reference.
    Nothing,
};

/// Writes pgbench's script into `folder`, and makes the accounts of its clients.
void PreparePgbench(server::Connection& database, const std::filesystem::path& folder, int clients,
                    Around around = Around::Bookkeeping);

/// Transactions a second, running the script of that name in `folder` for so long, with pgbench's variables of
/// `defines` besides the save.
double PgbenchRate(const std::string& url, const std::filesystem::path& folder, const std::string& save, int clients,
                   std::chrono::seconds length, const std::string& script = "script",
                   const std::vector<std::string>& defines = {});

}  // namespace bench
