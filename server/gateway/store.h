#pragma once

#include <functional>

#include "server/database/pool.h"

namespace server {

/// The database as the gateway uses it: each call is one transaction, on the gateway's clock.
class Store {
public:
    Store(std::string url, std::function<Instant()> clock) : pool(std::move(url)), clock(std::move(clock)) {}

    Instant Now() const { return clock ? clock() : std::chrono::system_clock::now(); }
    int64_t NowSeconds() const { return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count(); }

    /// Runs under a player's rights, or a guest's when the id is empty, and gives the first value.
    /// `lookUp` is a JSON object of the columns that the request names an exact value for; row policies can see it.
    std::string RunAsCaller(const std::string& userId, Statement statement, std::string lookUp = "{}");

    /// Runs under the gateway's own rights. Never for SQL that a request has shaped.
    Rows RunAsOperator(Statement statement);

private:
    std::string TimeSetting() const;

    Pool pool;
    std::function<Instant()> clock;
};

}  // namespace server
