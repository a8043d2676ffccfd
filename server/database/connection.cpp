/*
 * Runs statements on one PostgreSQL session through libpq. TransactEach prepares the statements,
 * sends them in one pipeline with a single sync, and lets Receive sort the results by statement or
 * throw the first error. RunScript works outside the pipeline and takes several statements in one
 * text. Failures are thrown as DatabaseError, with kConnectionFailure as the state when the server
 * gave none. IsUsable and RollBack tell whether the session can serve again.
 */
#include "server/database/connection.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

namespace server {
namespace {

constexpr const char* kConnectionFailure = "08006";
// Callers choose the shape of their statements, so the number that a session keeps must be bounded.
constexpr size_t kMaxPrepared = 256;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result Own(PGresult* result) {
    return {result, PQclear};
}

// A null result counts as failed too, since libpq reports a fatal error as its status. Results
// that a pipeline skips after an error have a status of their own and do not count.
bool Failed(const Result& result) {
    return PQresultStatus(result.get()) == PGRES_FATAL_ERROR;
}

DatabaseError ErrorOf(const Result& result) {
    // Errors that libpq raises itself, such as a broken connection, carry no SQLSTATE, and a null
    // result has no fields at all.
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    const char* message = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
    return {state ? state : kConnectionFailure, message ? message : "the connection to the database was lost"};
}

Rows RowsOf(const Result& result) {
    Rows rows(PQntuples(result.get()));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < PQnfields(result.get()); ++column) {
            // The length is passed along so that raw values may contain zero bytes. An SQL NULL
            // becomes an empty string.
            rows[row].emplace_back(PQgetvalue(result.get(), row, column), PQgetlength(result.get(), row, column));
        }
    }
    return rows;
}

PGconn* Connect(const std::string& url) {
    const char* keys[] = {"connect_timeout", "fallback_application_name", "dbname", "client_encoding", nullptr};
    // The url is expanded in the place of dbname, and later keys win over earlier ones: it may
    // override the timeout and the application name, but not the encoding.
    const char* values[] = {"5", "tollbrisk", url.c_str(), "UTF8", nullptr};
    return PQconnectdbParams(keys, values, /*expand_dbname=*/1);
}

}  // namespace

std::string ClockSetting(std::optional<Instant> now) {
    if (!now) return {};
    // An instant 1.5 seconds after the epoch gives "1.500000".
    return fmt::format("{:.6f}", std::chrono::duration<double>(now->time_since_epoch()).count());
}

std::string FirstValue(Rows rows) {
    return rows.empty() || rows.front().empty() ? std::string() : std::move(rows.front().front());
}

Connection::Connection(const std::string& url) : handle(Connect(url), PQfinish) {
    // libpq returns a handle even for a failed attempt. It holds the message that ThrowLost reads,
    // and PQfinish still frees it when the constructor throws.
    if (PQstatus(handle.get()) != CONNECTION_OK) ThrowLost();
    RunScript("set timezone = 'UTC'; set datestyle = 'ISO, MDY'; set client_min_messages = error; set jit = off");
}

Rows Connection::Transact(std::span<const Statement> statements, std::optional<size_t> answering) {
    std::vector<Rows> each = TransactEach(statements);
    // Without `answering` the last statement's rows are returned. With it, the index must be below
    // the number of statements.
    return each.empty() ? Rows() : std::move(each[answering.value_or(each.size() - 1)]);
}

std::vector<Rows> Connection::TransactEach(std::span<const Statement> statements) {
    std::vector<std::string> names;
    // Done before the pipeline begins, because PQprepare waits for its answer and is not allowed
    // inside one. A statement that cannot be prepared thus throws before any has run.
    for (const Statement& statement : statements) names.push_back(Prepare(statement.sql));

    // All that a pipeline sends before its sync is one transaction.
    if (!PQenterPipelineMode(handle.get())) ThrowLost();
    // If sending fails, the session stays in pipeline mode, and IsUsable and RollBack then turn it
    // down.
    for (size_t i = 0; i < statements.size(); ++i) Send(statements[i], names[i]);
    if (!PQpipelineSync(handle.get())) ThrowLost();
    return Receive(statements.size());
}

Rows Connection::RunScript(const std::string& sql) {
    // With several statements in the text, PQexec returns the result of the last one run.
    const Result result = Own(PQexec(handle.get(), sql.c_str()));
    if (Failed(result)) throw ErrorOf(result);
    return RowsOf(result);
}

bool Connection::IsUsable() const {
    if (PQstatus(handle.get()) != CONNECTION_OK || PQpipelineStatus(handle.get()) != PQ_PIPELINE_OFF) return false;
    if (PQtransactionStatus(handle.get()) != PQTRANS_IDLE) return false;
    // The only thing a server says to an idle session is goodbye.
    pollfd socket{Socket(), POLLIN, 0};
    // A timeout of 0 looks without waiting. Waiting input, a hang-up and a failed poll all make
    // the session unusable.
    return poll(&socket, 1, 0) == 0;
}

bool Connection::RollBack() {
    // PQexec does not work in pipeline mode, so no rollback could be sent from there.
    if (PQstatus(handle.get()) != CONNECTION_OK || PQpipelineStatus(handle.get()) != PQ_PIPELINE_OFF) return false;
    if (PQtransactionStatus(handle.get()) == PQTRANS_IDLE) return true;
    try {
        RunScript("rollback");
    } catch (const DatabaseError&) {
        return false;
    }
    return PQtransactionStatus(handle.get()) == PQTRANS_IDLE;
}

std::vector<std::string> Connection::TakeNotifications() {
    // PQnotifies only hands out what has been read already, so the socket is read first; this does
    // not block.
    if (!PQconsumeInput(handle.get())) ThrowLost();
    std::vector<std::string> payloads;
    while (PGnotify* notification = PQnotifies(handle.get())) {
        payloads.emplace_back(notification->extra);
        PQfreemem(notification);
    }
    return payloads;
}

int Connection::Socket() const {
    return PQsocket(handle.get());
}

std::string Connection::Prepare(const std::string& sql) {
    if (const auto known = preparedNames.find(sql); known != preparedNames.end()) return known->second;
    // Once the limit is reached, a new text gets an empty name, which makes Send pass the whole
    // statement each time. Texts prepared earlier keep their names.
    if (preparedNames.size() >= kMaxPrepared) return {};
    // Entries are never removed, so the size gives an unused name: s0, s1 and so on up to s255.
    const std::string name = fmt::format("s{}", preparedNames.size());
    const Result result = Own(PQprepare(handle.get(), name.c_str(), sql.c_str(), 0, nullptr));
    if (Failed(result)) throw ErrorOf(result);
    // Recorded only after success, so a text that failed is prepared afresh next time.
    return preparedNames[sql] = name;
}

void Connection::Send(const Statement& statement, const std::string& preparedName) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string& parameter : statement.parameters) {
        // These pointers lead into the statement's own strings, which must stay unchanged until
        // the send call returns.
        values.push_back(parameter.c_str());
        lengths.push_back(static_cast<int>(parameter.size()));
    }
    const int count = static_cast<int>(values.size());
    // Raw applies to both directions: the parameters are sent in binary and the rows come back in
    // binary. In text format libpq ignores the lengths and reads up to the first zero byte.
    const int format = statement.raw ? 1 : 0;
    const std::vector<int> formats(count, format);
    const int sent = preparedName.empty() ? PQsendQueryParams(handle.get(), statement.sql.c_str(), count, nullptr,
                                                              values.data(), lengths.data(), formats.data(), format)
                                          : PQsendQueryPrepared(handle.get(), preparedName.c_str(), count,
                                                                values.data(), lengths.data(), formats.data(), format);
    if (!sent) ThrowLost();
}

std::vector<Rows> Connection::Receive(size_t statementCount) {
    std::vector<Rows> each(statementCount);
    std::optional<DatabaseError> error;
    // Each statement ends with a null result, and so does a failure of the commit, which follows the last of them.
    size_t ends = 0;
    // Two statements that succeed give: result, null, result, null, sync. The number of nulls so
    // far is the index of the statement that a result belongs to.
    while (true) {
        const Result result = Own(PQgetResult(handle.get()));
        if (!result) {
            // Two statements allow three nulls, the third for a failed commit. A lost connection
            // would return null for ever and never reach the sync.
            if (++ends > statementCount + 1 || PQstatus(handle.get()) != CONNECTION_OK) ThrowLost();
        } else if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) {
            break;
        } else if (!Failed(result)) {
            // What comes after the last statement's null has no place in the list.
            if (ends < statementCount) each[ends] = RowsOf(result);
        } else if (!error) {
            // The first error is the cause and is the one kept. Reading goes on to the sync, as
            // the pipeline cannot be left before it.
            error = ErrorOf(result);
        }
    }
    // Comes before the throw, so that a failed statement still leaves a session that can be used
    // again.
    PQexitPipelineMode(handle.get());
    if (error) throw *error;
    return each;
}

void Connection::ThrowLost() const {
    throw DatabaseError(kConnectionFailure,
                        fmt::format("no connection to the database: {}", PQerrorMessage(handle.get())));
}

}  // namespace server
