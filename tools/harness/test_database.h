#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace server {
class Cluster;
class Connection;
}  // namespace server

namespace harness {

using Instant = std::chrono::system_clock::time_point;

/// The instant as of which the content is seeded, and at which every scenario starts: Monday 2030-01-07 09:00 UTC.
constexpr Instant kStartTime = std::chrono::sys_days(std::chrono::year(2030) / 1 / 7) + std::chrono::hours(9);

/// The environment variable that holds the connection string of a cluster for all tests to share.
constexpr const char* kClusterVariable = "TOLLBRISK_TEST_CLUSTER";

/// A PostgreSQL in a new temporary folder, of which nothing is left afterwards.
std::unique_ptr<server::Cluster> StartThrowAwayCluster();

enum class Template {
    /// Migrated only.
    Bare,
    /// Migrated, with the content, the rivals and the file store.
    Seeded,
};

/// A database of a test's own, cloned from a template and dropped at the end. It lives in the shared cluster if there
/// is one, and otherwise in one that this process starts at first need and stops at its exit.
class TestDatabase {
public:
    explicit TestDatabase(Template contents = Template::Seeded);
    ~TestDatabase();

    /// The connection string, for a gateway.
    const std::string& Url() const { return url; }

    /// Runs SQL as the operator, with app_now() at `now`, and gives the first value of the last statement: empty for
    /// NULL or no row, "t" or "f" for a boolean. Throws a std::runtime_error with the database's message.
    std::string Sql(const std::string& sql, Instant now = kStartTime);

private:
    std::string name;
    std::string url;
    std::unique_ptr<server::Connection> connection;
};

}  // namespace harness
