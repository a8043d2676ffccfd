#pragma once

#include <mutex>

#include "server/database/connection.h"

namespace server {

/// Lends connections to threads, opening as many as are in use at one time and replacing those that died.
class Pool {
public:
    explicit Pool(std::string url) : url(std::move(url)) {}

    /// As Connection::Transact. Never repeats: a transaction whose answer was lost may have been committed.
    Rows Transact(std::span<const Statement> statements);
    Rows Run(const Statement& statement) { return Transact({&statement, 1}); }
    /// As Connection::TransactEach, and never repeats either.
    std::vector<Rows> TransactEach(std::span<const Statement> statements);

    /// Lends one connection to `work`, for a transaction of several round trips. Whatever it leaves open when it
    /// throws is rolled back before the connection is lent again.
    template <class Work>
    auto Lend(Work&& work) {
        Connection connection = Borrow();
        try {
            auto result = work(connection);
            GiveBack(std::move(connection));
            return result;
        } catch (const DatabaseError&) {
            if (connection.RollBack()) GiveBack(std::move(connection));
            throw;
        }
    }

private:
    Connection Borrow();
    void GiveBack(Connection connection);

    const std::string url;
    std::mutex mutex;
    std::vector<Connection> idle;
};

}  // namespace server
