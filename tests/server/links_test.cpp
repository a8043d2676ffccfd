/*
 * Checks how a player proves a Google identity and what that proof opens. A test signs an ID token
 * with the fixture's private key, posts it to `trusting`, and then links the account or reads
 * saves through the helpers of BackendTest. `trusting` works on the fixture's database and clock,
 * so a proof given there counts for calls made elsewhere and ages as `now` moves.
 */
#include <fstream>
#include <jwt/jwt.hpp>

#include "server/gateway/id_tokens.h"
#include "tests/server/backend.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

/// A gateway that trusts one provider's key.
class Links : public BackendTest {
protected:
    // Puts an unrelated public key before the one that counts, so a gateway that looked only at
    // the first key in the file would refuse every token here. The stream is a temporary, closed
    // before the path is returned.
    std::string KeyFile() {
        const std::string path = folder.Path() / "keys.pem";
        std::ofstream(path) << server::KeyPair::Generate().publicKey << keys.publicKey;
        return path;
    }

    std::string Token(const Json& changes = Json::object(), const char* algorithm = "RS256", std::string key = {}) {
        Json claims = {{"iss", "accounts.google.com"},
                       {"aud", "tollbrisk-web-client"},
                       {"exp", std::chrono::system_clock::to_time_t(now) + 60},
                       {"sub", "ann"},
                       {"email", "ann@example.com"},
                       {"email_verified", true}};
        // Replaces only the claims that are named, so a token made with one change is wrong in
        // that one respect.
        claims.update(changes);
        jwt::jwt_object token{jwt::params::algorithm(algorithm),
                              jwt::params::secret(key.empty() ? keys.privateKey : key)};
        for (const auto& item : claims.items()) token.payload().add_claim(item.key(), item.value());
        // In this library signature() returns the whole encoded token, header and payload
        // included; the tests cut it at its last dot.
        return token.signature();
    }

    Reply Prove(const Player& player, const std::string& token) {
        const auto response =
            trusting.Handle({"POST", "/auth/prove", "Bearer " + player.token, "", Json{{"id_token", token}}.dump()});
        return {response.status, Json::parse(response.body)};
    }

    Reply Link(const Player& player, const std::string& subject = "ann", const std::string& email = "ann@example.com") {
        return Call(player, "link_google_provider",
                    {{"p_user_id", player.id}, {"p_google_sub", subject}, {"p_google_email", email}});
    }

    Reply Saves(const Player& player, const std::string& email = "ann@example.com") {
        return Call(player, "get_user_saves_by_gmail", {{"p_gmail", email}});
    }

    // The order matters: `trusting` calls KeyFile() while it is being constructed, and that needs
    // both the folder and the keys.
    TemporaryFolder folder;
    const server::KeyPair keys = server::KeyPair::Generate();
    server::Gateway trusting{
        {.database = database.Url(), .clock = [this] { return now; }, .identity = {.keyFile = KeyFile()}}};
};

TEST_F(Links, OnlyAGoodTokenLinks) {
    const std::string good = Token();
    const std::string other = Token({{"sub", "bob"}});
    // The third token ends right after its last dot and so has an empty signature; the fourth
    // joins bob's claims to the signature of ann's. The HS256 token uses the public key as its
    // shared secret, which would verify if the token could choose the algorithm. An expiry equal
    // to `now` already counts as expired.
    const std::pair<std::string, const char*> cases[] = {
        {"", "malformed"},
        {"a.b.\x01", "malformed"},
        {good.substr(0, good.rfind('.') + 1), "bad signature"},
        {other.substr(0, other.rfind('.')) + good.substr(good.rfind('.')), "bad signature"},
        {Token(Json::object(), "RS256", server::KeyPair::Generate().privateKey), "bad signature"},
        {Token(Json::object(), "HS256", keys.publicKey), "bad signature"},
        {Token({{"iss", "https://elsewhere.example"}}), "wrong issuer"},
        {Token({{"aud", "another-app"}}), "wrong audience"},
        {Token({{"exp", std::chrono::system_clock::to_time_t(now)}}), "expired"},
        {Token({{"email_verified", false}}), "not confirmed"},
    };
    for (const auto& [token, reason] : cases) EXPECT_THAT(Prove(ann, token), IsRefused(401, reason)) << token;
    EXPECT_THAT(Link(ann), IsRefused(403, "not been proven"));

    Prove(ann, good).Value();
    EXPECT_THAT(Link(ann, "bob"), IsRefused(403, "not been proven"));
    EXPECT_THAT(Link(ann, "ann", "bob@example.com"), IsRefused(403, "not been proven"));
    // Ann's id with bob's token: the caller is known by the token, whatever id the arguments give.
    EXPECT_THAT(Link({ann.id, bob.token}), IsRefused(403, "not the caller's"));
    EXPECT_EQ(Link(ann).Value(), true);
    // The clock now stands exactly at the token's expiry, 60 seconds after the start. From there
    // the proof no longer serves, even to repeat the link just made.
    now += std::chrono::minutes(1);
    EXPECT_THAT(Link(ann), IsRefused(403, "not been proven"));
}

TEST_F(Links, APublicServerNeitherIssuesNorTakesTestIdentities) {
    const Json request = {{"email", "ann@example.com"}, {"audience", "tollbrisk-web-client"}};
    EXPECT_EQ(Post(nobody, "/auth/test-identity", request).status, 404);

    server::Gateway local({.database = database.Url(), .identity = {.standInIssuer = true}});
    const Json issued = Json::parse(local.Handle({"POST", "/auth/test-identity", "", "", request.dump()}).body);
    // The audience is the one `trusting` expects, so it is the issuer's own key that gets the
    // token refused.
    EXPECT_THAT(Prove(ann, issued.at("id_token")), IsRefused(401, "bad signature"));
}

TEST_F(Links, KnowingAnIdAndAnAddressGetsAStrangerNothing) {
    Prove(ann, Token()).Value();
    Link(ann).Value();
    Prove(bob, Token({{"sub", "bob"}, {"email", "bob@example.com"}})).Value();
    Link(bob, "bob", "bob@example.com").Value();
    // Both saves carry ann's address, so a lookup by that column alone would return two rows. The
    // last check expects ann's only.
    for (const Player& player : {ann, bob}) {
        Upsert(player, "user_saves", {{"user_id", player.id}, {"gmail", "ann@example.com"}}).Value();
    }

    EXPECT_EQ(Saves(bob).status, 403);
    EXPECT_EQ(Saves(bob, "").status, 403);
    EXPECT_EQ(Call(bob, "get_last_deviceid_by_userid", {{"p_userid", ann.id}}).status, 403);
    EXPECT_EQ(Column(Saves(ann).Value(), "user_id"), Json::array({ann.id}));
}

TEST_F(Links, OnlyAnotherDevicesLaterStartLocks) {
    const auto open = [&](const std::string& device) {
        return Sql("insert into \"OpenGameData\" (userid, deviceid) values ('" + ann.id + "', '" + device +
                   "') returning id");
    };
    open("tablet");
    // Holds the id of the phone's first start. The tablet's earlier start and the phone's own
    // later one leave it valid; the tablet's later one does not.
    const Json check = {{"p_userid", ann.id}, {"p_last_id", open("phone")}};
    open("phone");
    EXPECT_EQ(Call(ann, "check_new_open_game_data", check).Value(), false);
    open("tablet");
    EXPECT_EQ(Call(ann, "check_new_open_game_data", check).Value(), true);
}

}  // namespace
}  // namespace tests
