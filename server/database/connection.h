#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;

namespace server {

using Instant = std::chrono::system_clock::time_point;

/// The value of the setting "app.now" that makes SQL's app_now() give this instant, or the real time for none.
std::string ClockSetting(std::optional<Instant> now);

/// A statement that PostgreSQL refused, or a connection that failed.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(std::string state, const std::string& message) : runtime_error(message), state(std::move(state)) {}

    /// The five characters of the SQLSTATE.
    std::string state;
};

/// SQL and the values bound to its $1, $2...
struct Statement {
    std::string sql;
    std::vector<std::string> parameters;
    /// Parameters and results travel as raw bytes, which suits bytea and text only.
    bool raw = false;
};

/// The answer to a statement. NULL reads as an empty text.
using Rows = std::vector<std::vector<std::string>>;

/// The first column of the first row, or an empty text.
std::string FirstValue(Rows rows);

/// One session with PostgreSQL, for one thread at a time. Failures throw DatabaseError.
class Connection {
public:
    explicit Connection(const std::string& url);

    /// Runs the statements as one transaction, in one round trip, and gives the rows of the last, or of the one at
    /// `answering`.
    Rows Transact(std::span<const Statement> statements, std::optional<size_t> answering = std::nullopt);
    Rows Run(const Statement& statement) { return Transact({&statement, 1}); }
    /// As Transact, and gives the rows of each statement.
    std::vector<Rows> TransactEach(std::span<const Statement> statements);

    /// Runs trusted text of any number of statements, and gives the rows of the last.
    Rows RunScript(const std::string& sql);

    /// False once the server has hung up, or while a transaction is open. Not for a connection that listens.
    bool IsUsable() const;
    /// Ends any open transaction without committing it. False if the connection is no longer fit to use.
    bool RollBack();

    /// The payloads that have arrived on the channels listened to. Does not wait.
    std::vector<std::string> TakeNotifications();
    int Socket() const;

private:
    std::string Prepare(const std::string& sql);
    void Send(const Statement& statement, const std::string& preparedName);
    std::vector<Rows> Receive(size_t statementCount);
    [[noreturn]] void ThrowLost() const;

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> handle;
    std::unordered_map<std::string, std::string> preparedNames;
};

}  // namespace server
