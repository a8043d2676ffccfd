/*
 * Drives the gateway's sign-up, sign-in, refresh and metadata requests, and checks which
 * credentials and tokens it accepts. Every test starts with ann and bob signed up and holding
 * fresh tokens. Bans are written straight to the database with Sql, and tokens expire by moving
 * `now`, the clock that the gateway reads.
 */
#include "tests/server/backend.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using Accounts = BackendTest;

TEST_F(Accounts, SignInNeedsTheRightSecretWhichIsNotStored) {
    EXPECT_EQ(Post(nobody, "/auth/sign-in", Credentials("ann")).Value()["user"]["id"], ann.id);
    // The cast turns the whole row to text, so the secret is looked for in every column.
    EXPECT_EQ(Sql("select count(*) from private.credentials c where c::text like '%long secret%'"), "0");

    Json wrong = Credentials("ann");
    wrong["password"] = Credentials("bob")["password"];
    // A wrong password and an unknown name get the same answer, so the reply does not tell which
    // accounts exist.
    for (const Json& credentials : {wrong, Credentials("unknown")}) {
        const Reply reply = Post(nobody, "/auth/sign-in", credentials);
        EXPECT_THAT(reply, IsRefused(400, "invalid_credentials"));
        EXPECT_EQ(reply.body["kind"], "account");
    }
    EXPECT_THAT(Post(nobody, "/auth/sign-up", wrong), IsRefused(409, "user_already_exists"));
    EXPECT_THAT(Post(nobody, "/auth/sign-up", {{"email", "c@d"}, {"password", "short"}}),
                IsRefused(400, "weak_password"));
}

TEST_F(Accounts, TheEndOfALongSecretCounts) {
    // Bcrypt reads only the first 72 bytes, and by that these two secrets, which differ at byte
    // 101, would be one.
    const std::string secret(100, 's');
    // Value fails the test if the sign-up is refused; without it the failed sign-in below would
    // prove nothing.
    Post(nobody, "/auth/sign-up", {{"email", "c@d"}, {"password", secret + "1"}}).Value();
    EXPECT_FALSE(Post(nobody, "/auth/sign-in", {{"email", "c@d"}, {"password", secret + "2"}}).Ok());
}

TEST_F(Accounts, AnExpiredTokenIsRefreshedAndHoldsAtAnotherGateway) {
    // Served before, so that the gateway has checked it once.
    EXPECT_TRUE(Upsert(ann, "user_saves", {{"user_id", ann.id}}).Ok());
    // The full hour is already too late: at exactly 1h the token has expired.
    now += 1h;
    const Reply expired = Upsert(ann, "user_saves", {{"user_id", ann.id}});
    EXPECT_THAT(expired, IsRefused(401, "JWT expired"));
    EXPECT_EQ(expired.body["kind"], "table");

    Renew(ann);
    // Shares only the database and the clock, so the token must hold without anything that the
    // first gateway remembers.
    server::Gateway other({.database = database.Url(), .clock = [this] { return now; }});
    EXPECT_EQ(other.Handle({"POST", "/table/user_saves/select", "Bearer " + ann.token}).status, 200);

    now += std::chrono::days(90);
    EXPECT_THAT(Post(nobody, "/auth/refresh", {{"refresh_token", ann.refreshToken}}), IsRefused(401, "JWT expired"));
}

TEST_F(Accounts, ForgedTokensAreRefused) {
    const auto signedPart = [](const std::string& token) { return token.substr(0, token.rfind('.') + 1); };
    // The middle part with the dots around it, so that another header can go before it, and
    // nothing or "AAAA" after it.
    const std::string claims = signedPart(ann.token).substr(ann.token.find('.'));
    const std::string noAlgorithm = "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0";
    const std::string forgeries[] = {
        signedPart(ann.token),
        signedPart(ann.token) + bob.token.substr(signedPart(bob.token).size()),
        ann.token.substr(0, ann.token.size() - 8),
        noAlgorithm + claims,
        noAlgorithm + claims + "AAAA",
        ann.refreshToken,
        "..",
        "\xff\xfe.\x80.\x81",
    };
    // The true token works first, so a refusal below comes from the forgery, not from the request
    // itself.
    EXPECT_TRUE(Select({.token = ann.token}, "user_saves").Ok());
    for (const std::string& token : forgeries) {
        EXPECT_THAT(Select({.token = token}, "user_saves"), IsRefused(401, "invalid JWT")) << token;
    }
    // Each kind of token, whether checked before or not, serves only its own use.
    EXPECT_THAT(Post(nobody, "/auth/refresh", {{"refresh_token", ann.token}}), IsRefused(401, "invalid JWT"));
    EXPECT_THAT(Select({.token = ann.refreshToken}, "user_saves"), IsRefused(401, "invalid JWT"));
}

TEST_F(Accounts, ABanHoldsAtOnceAndUntilItEnds) {
    Sql("update private.accounts set banned_until = app_now() + '10 minutes' where id = '" + ann.id + "'");
    EXPECT_THAT(Post(nobody, "/auth/sign-in", Credentials("ann")), IsRefused(403, "user_banned"));
    EXPECT_THAT(Post(nobody, "/auth/refresh", {{"refresh_token", ann.refreshToken}}), IsRefused(403, "user_banned"));
    EXPECT_THAT(Select(ann, "user_saves"), IsRefused(403, "user_banned"));
    EXPECT_TRUE(Select(bob, "user_saves").Ok());
    // The end is not part of the ban: at exactly 10 minutes ann is let in again, with the token
    // she had.
    now += 10min;
    EXPECT_TRUE(Select(ann, "user_saves").Ok());
}

// A device signs in under the address that its id names, so its ban holds for every account that it reaches.
TEST_F(Accounts, ABannedDeviceIsRefusedAsABannedAccountIs) {
    Sql("insert into banned_devices values ('ann', 'Cheating')");
    EXPECT_THAT(Post(nobody, "/auth/sign-in", Credentials("ann")), IsRefused(403, "user_banned"));
    EXPECT_EQ(Post(nobody, "/auth/sign-in", Credentials("ann")).body["kind"], "account");
    EXPECT_THAT(Post(nobody, "/auth/refresh", {{"refresh_token", ann.refreshToken}}), IsRefused(403, "user_banned"));
    // Tokens issued before the ban stop at once.
    EXPECT_THAT(Select(ann, "user_saves"), IsRefused(403, "user_banned"));
    EXPECT_THAT(Upsert(ann, "user_saves", {{"user_id", ann.id}}), IsRefused(403, "user_banned"));
    EXPECT_THAT(Post(ann, "/function/get_server_time", Json::object(), "time-1"), IsRefused(403, "user_banned"));
    EXPECT_THAT(Post(ann, "/auth/user", {{"metadata", Json::object()}}), IsRefused(403, "user_banned"));
    // A new account of the banned device is refused too; other devices are not.
    Json again = Credentials("ann");
    // Differs from the banned id in case and from ann's address in domain, so the ban must look
    // only at the part before the @ and ignore case.
    again["email"] = "Ann@other.invalid";
    EXPECT_THAT(Post(nobody, "/auth/sign-up", again), IsRefused(403, "user_banned"));
    EXPECT_TRUE(Select(bob, "user_saves").Ok());

    Sql("delete from banned_devices");
    EXPECT_TRUE(Select(ann, "user_saves").Ok());
}

TEST_F(Accounts, MetadataIsMergedKeyByKey) {
    Post(ann, "/auth/user", {{"metadata", {{"display_name", "دهکده"}}}}).Value();
    // The second request names one key and must leave the other as it was.
    EXPECT_EQ(Post(ann, "/auth/user", {{"metadata", {{"global_data", "{}"}}}}).Value()["metadata"],
              Json({{"display_name", "دهکده"}, {"global_data", "{}"}}));
    EXPECT_EQ(Post(nobody, "/auth/user", {{"metadata", Json::object()}}).status, 401);
}

}  // namespace
}  // namespace tests
