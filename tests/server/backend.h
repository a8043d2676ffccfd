#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "server/gateway/gateway.h"
#include "tools/harness/test_database.h"

namespace tests {

using Json = nlohmann::json;

/// A signed-in player. The empty one is nobody.
struct Player {
    std::string id;
    std::string token;
    std::string refreshToken;
};

struct Reply {
    int status = 0;
    Json body;
    /// The entry of the account's ledger that a settled letter is, or empty.
    std::string entry;

    bool Ok() const { return status == 200; }
    /// The body; fails the test if the request was refused.
    Json Value() const;
};
std::ostream& operator<<(std::ostream& out, const Reply& reply);

MATCHER_P2(IsRefused, status, text, "") {
    return arg.status == status && arg.body.value("message", "").find(text) != std::string::npos;
}

/// The parameters of a score that adds to `topStar1`, a board that takes scores all year.
Json YearlyScore(const Player& player, int64_t score);

/// A database of its own behind the real gateway, on a clock that the test moves.
class Backend {
public:
    explicit Backend(harness::Template contents = harness::Template::Bare) : database(contents) {}

    static Json Credentials(const std::string& name);
    Player SignUp(const std::string& name);

    /// With a request id, the request is one that the gateway carries out once.
    Reply Post(const Player& player, const std::string& path, const Json& body, const std::string& requestId = "");
    /// As a letter of the game's outbox: with an id, and the letter's kind, lane and note, which the ledger keeps.
    Reply Send(const Player& player, const std::string& path, const Json& body, const std::string& requestId,
               const Json& letter);
    Reply Call(const Player& player, const std::string& function, const Json& arguments = Json::object());
    Reply Select(const Player& player, const std::string& table, const Json& query = Json::object());
    Reply Insert(const Player& player, const std::string& table, const Json& row);
    Reply Upsert(const Player& player, const std::string& table, const Json& row, const Json& onConflict = nullptr);

    /// Runs SQL as the operator and gives the first value.
    std::string Sql(const std::string& sql) { return database.Sql(sql, now); }

    /// Makes `count` requests that truly overlap: writes to the table are held up until every request waits or is done.
    std::vector<Reply> Race(const std::string& table, int count, const std::function<Reply(int)>& request);

    /// An access token lasts an hour: after a longer jump, use Renew.
    harness::Instant now = harness::kStartTime;
    /// The network address that requests come from. Empty, as in process, counts no address.
    std::string address;
    void Renew(Player& player);

    harness::TestDatabase database;
    /// Signs the receipts of the test store's channel, which this gateway checks.
    static constexpr const char* kTestStoreKey = "the test store's key";
    server::Gateway gateway{{.database = database.Url(),
                             .clock = [this] { return now; },
                             .receiptChecks = {{std::string(server::kTestStoreChannel),
                                                std::make_shared<server::SignedReceipts>(kTestStoreKey)}}}};
    /// Where requests go; a test may point it at a gateway of other options.
    server::Gateway* serving = &gateway;
};

/// The fixture for tests of tables and SQL functions.
class BackendTest : public testing::Test, public Backend {
protected:
    using Backend::Backend;

    const Player nobody;
    Player ann = SignUp("ann");
    Player bob = SignUp("bob");
};

/// A receipt of the test store's channel, signed as the desktop's test store signs it.
Json TestStoreReceipt(const std::string& player, const std::string& product, const std::string& order,
                      const std::string& key = Backend::kTestStoreKey);

/// The values of one key in a list of rows.
Json Column(const Json& rows, const std::string& key);

/// A query for the rows whose column equals the value.
Json Where(const std::string& column, const Json& value);

}  // namespace tests
