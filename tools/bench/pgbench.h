#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "server/database/connection.h"

// pgbench's rate for the two transactions that a playing player's writes mostly are, a score submission and a save
// upsert, each in one round trip and answered as JSON with nothing in between: the yardstick of the gateway's writes.
namespace bench {

/// Writes pgbench's script into `folder`, and makes the accounts of its clients.
void PreparePgbench(server::Connection& database, const std::filesystem::path& folder, int clients);

/// Transactions a second, running the script in `folder` for so long.
double PgbenchRate(const std::string& url, const std::filesystem::path& folder, const std::string& save, int clients,
                   std::chrono::seconds length);

}  // namespace bench
