/*
 * Keeps idle sessions in a stack shared between threads. A call takes the session returned last if
 * it is still usable, or opens another, and runs its transaction without holding the mutex.
 */
#include "server/database/pool.h"

namespace server {

Rows Pool::Transact(std::span<const Statement> statements) {
    std::vector<Rows> each = TransactEach(statements);
    return each.empty() ? Rows() : std::move(each.back());
}

std::vector<Rows> Pool::TransactEach(std::span<const Statement> statements) {
    Connection connection = Borrow();
    try {
        std::vector<Rows> rows = connection.TransactEach(statements);
        GiveBack(std::move(connection));
        return rows;
    } catch (const DatabaseError&) {
        // A session that died goes back too: Borrow tests what it takes with IsUsable, and drops
        // what fails.
        GiveBack(std::move(connection));
        throw;
    }
}

Connection Pool::Borrow() {
    while (true) {
        std::unique_lock lock(mutex);
        if (idle.empty()) break;
        Connection connection = std::move(idle.back());
        idle.pop_back();
        // Neither the test nor opening a connection holds up other threads.
        lock.unlock();
        if (connection.IsUsable()) return connection;
    }
    Connection connection(url);
    connection.RunScript("set statement_timeout = '20s'");
    return connection;
}

void Pool::GiveBack(Connection connection) {
    const std::lock_guard lock(mutex);
    idle.push_back(std::move(connection));
}

}  // namespace server
