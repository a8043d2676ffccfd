/*
 * Sends the tests' requests to the gateway in process, without a network. Post, Call, Select,
 * Insert and Upsert build a path and a body and end in Send, which adds the token and turns the
 * answer into a Reply. SignUp and Renew take a Player out of such an answer, and Race runs
 * requests on threads of their own.
 */
#include "tests/server/backend.h"

#include <atomic>
#include <thread>

#include "server/database/connection.h"

namespace tests {
namespace {

Player PlayerOf(const Json& session) {
    return {session.at("user").at("id"), session.at("access_token"), session.at("refresh_token")};
}

}  // namespace

// The check does not stop the test: the caller goes on with the body of the refusal.
Json Reply::Value() const {
    EXPECT_TRUE(Ok()) << *this;
    return body;
}

std::ostream& operator<<(std::ostream& out, const Reply& reply) {
    return out << reply.status << ' ' << reply.body;
}

// Depends on the name alone, so a test can sign in later as a player whom SignUp made.
Json Backend::Credentials(const std::string& name) {
    return {{"email", name + "@device.invalid"}, {"password", "the long secret of " + name}};
}

Json YearlyScore(const Player& player, int64_t score) {
    return {{"p_leaderboard_id", "topStar1"},        {"p_score", score},
            {"p_score_time", "01/07/2030 09:00:00"}, {"p_update_type", "sum"},
            {"p_user_data", {{"username", "ann"}}},  {"p_user_id", player.id}};
}

Player Backend::SignUp(const std::string& name) {
    return PlayerOf(Post({}, "/auth/sign-up", Credentials(name)).Value());
}

// Overwrites the tokens in place, so a test that still needs the old ones must copy them first.
void Backend::Renew(Player& player) {
    player = PlayerOf(Post({}, "/auth/refresh", {{"refresh_token", player.refreshToken}}).Value());
}

Reply Backend::Post(const Player& player, const std::string& path, const Json& body, const std::string& requestId) {
    return Send(player, path, body, requestId, nullptr);
}

// A player without a token sends no authorization, and a null letter goes as an empty text, not as
// "null".
Reply Backend::Send(const Player& player, const std::string& path, const Json& body, const std::string& requestId,
                    const Json& letter) {
    const server::Response response =
        serving->Handle({.method = "POST",
                         .path = path,
                         .authorization = player.token.empty() ? "" : "Bearer " + player.token,
                         .body = body.dump(),
                         .requestId = requestId,
                         .letter = letter.is_null() ? "" : letter.dump(),
                         .address = address});
    return {response.status, Json::parse(response.body), response.ledgerEntry};
}

Reply Backend::Call(const Player& player, const std::string& function, const Json& arguments) {
    return Post(player, "/function/" + function, arguments);
}

Reply Backend::Select(const Player& player, const std::string& table, const Json& query) {
    return Post(player, "/table/" + table + "/select", query);
}

Reply Backend::Insert(const Player& player, const std::string& table, const Json& row) {
    return Post(player, "/table/" + table + "/insert", {{"row", row}});
}

Reply Backend::Upsert(const Player& player, const std::string& table, const Json& row, const Json& onConflict) {
    return Post(player, "/table/" + table + "/upsert", {{"row", row}, {"on_conflict", onConflict}});
}

std::vector<Reply> Backend::Race(const std::string& table, int count, const std::function<Reply(int)>& request) {
    std::vector<Reply> replies(count);
    std::atomic<int> finished = 0;
    {
        // Must be declared before the barrier. At the end of the block the barrier goes first, and
        // closing its connection releases the lock; then the threads are joined. In the other
        // order the join would wait for requests that still wait for the lock.
        std::vector<std::jthread> threads;
        server::Connection barrier(database.Url());
        // Share mode conflicts with the lock that a write takes but lets reads through.
        barrier.RunScript("begin; lock table " + table + " in share mode");
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([&, i] {
                replies[i] = request(i);
                ++finished;
            });
        }
        // Some requests may end without waiting: of 3, one refused early and two held up make 1 +
        // 2, and the wait is over.
        const std::string waiting =
            "select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'";
        while (std::stoi(Sql(waiting)) + finished < count) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return replies;
}

Json TestStoreReceipt(const std::string& player, const std::string& product, const std::string& order,
                      const std::string& key) {
    const server::Receipt receipt{std::string(server::kTestStoreChannel), player, product, order};
    return {{"channel", receipt.channel},
            {"player", player},
            {"product", product},
            {"order", order},
            {"signature", server::SignedReceipts::Sign(key, receipt)}};
}

Json Column(const Json& rows, const std::string& key) {
    Json values = Json::array();
    for (const Json& row : rows) values.push_back(row.at(key));
    return values;
}

// TryReading changes the `op` of this one filter, so the access tests rely on this shape.
Json Where(const std::string& column, const Json& value) {
    return {{"filters", Json::array({{{"column", column}, {"op", "eq"}, {"value", value}}})}};
}

}  // namespace tests
