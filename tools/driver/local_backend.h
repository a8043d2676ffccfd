#pragma once

#include <string>

#include "engine/duration.h"
#include "server/gateway/gateway.h"
#include "tools/harness/test_database.h"

namespace driver {

/// The real gateway on a database of its own, in this process and on a clock that the test moves.
class LocalBackend {
public:
    /// With a client key, only games that send it are served.
    explicit LocalBackend(harness::Template contents = harness::Template::Seeded, std::string clientKey = "");

    harness::Instant Now() const { return now; }
    void Advance(engine::Duration step) { now += step.Ticks(); }

    /// Runs SQL as the operator, and gives the first value. The gateway reads the operator's limits again, as it would
    /// at its next settling, about a second later.
    std::string Sql(const std::string& sql) {
        std::string value = database.Sql(sql, now);
        gateway.ReadLimits();
        return value;
    }
    /// Rolls the dated content forward, as the start of a local server does.
    void Reseed();

    server::Gateway& Gateway() { return gateway; }

    /// While false, nothing answers, though devices still have their network.
    bool running = true;

private:
    harness::Instant now = harness::kStartTime;
    harness::TestDatabase database;
    server::Gateway gateway;
};

}  // namespace driver
