/*
 * Issues JWTs signed with HS256 and checks the ones that come back, using one key read from the
 * database at construction. Verify asks Checked for a token's claims; Checked answers from a
 * shared cache, or else tests the signature, decodes the payload and caches the claims. Use and
 * expiry are judged by Verify on each call, so a cached token still expires on time.
 */
#include "server/gateway/tokens.h"

#include <openssl/crypto.h>

#include <jwt/jwt.hpp>

#include "server/gateway/refusal.h"

namespace server {
namespace {

constexpr const char* kAlgorithm = "HS256";
/// About a gateway's players in an hour; past it the tokens are checked afresh.
constexpr size_t kMostChecked = 1 << 16;

std::string NameOf(Tokens::Use use) {
    return use == Tokens::Use::Access ? "access" : "refresh";
}

// The library parses a token before it checks it, and its parser is not safe on arbitrary bytes. So the signature is
// checked first, in constant time, and only tokens of our own making are ever decoded.
bool IsSignedWith(std::string_view token, const std::string& key) {
    const size_t dot = token.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const auto [mac, error] = jwt::HMACSign<jwt::algo::HS256>::sign(key, token.substr(0, dot));
    std::string expected = jwt::base64_encode(mac.data(), mac.size());
    // The MAC's 32 bytes make 44 base64 characters; the URL-safe form is written in place without
    // the padding, so 43 remain to compare.
    expected.resize(jwt::base64_uri_encode(expected.data(), expected.size()));
    const std::string_view given = token.substr(dot + 1);
    return !error && given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// Call only after IsSignedWith: verification is switched off here, so neither signature nor expiry
// is looked at.
nlohmann::json ClaimsOf(const std::string& token) {
    return jwt::decode(token, jwt::params::algorithms({kAlgorithm}), jwt::params::verify(false))
        .payload()
        .create_json_obj();
}

}  // namespace

Tokens::Tokens(Store& store)
    : store(store), key(FirstValue(store.RunAsOperator({"select key from private.token_key"}))) {
    if (key.empty()) throw std::runtime_error("the database holds no token key");
}

std::string Tokens::Issue(const Bearer& bearer, Use use) const {
    const std::chrono::seconds lifetime = use == Use::Access ? kAccessLifetime : kRefreshLifetime;
    jwt::jwt_object token{jwt::params::algorithm(kAlgorithm), jwt::params::secret(key)};
    token.add_claim("sub", bearer.userId)
        .add_claim("dev", bearer.device)
        .add_claim("use", NameOf(use))
        .add_claim("exp", store.NowSeconds() + lifetime.count());
    return token.signature();
}

Tokens::Claims Tokens::Checked(const std::string& token) const {
    {
        const std::shared_lock reading(checking);
        if (const auto known = checked.find(token); known != checked.end()) return known->second;
    }
    if (!IsSignedWith(token, key)) throw Refusal(Status::Unauthorized, "invalid JWT");
    const nlohmann::json claims = ClaimsOf(token);
    // Whatever is not "access" passes as Refresh for the moment; the next check refuses it unless
    // it really says "refresh".
    const Use use = claims.at("use") == NameOf(Use::Access) ? Use::Access : Use::Refresh;
    if (use == Use::Refresh && claims.at("use") != NameOf(Use::Refresh)) {
        throw Refusal(Status::Unauthorized, "invalid JWT: meant for another use");
    }
    Claims found{{claims.at("sub"), claims.value("dev", "")}, use, claims.at("exp").get<int64_t>()};
    const std::unique_lock writing(checking);
    if (checked.size() >= kMostChecked) checked.clear();
    // No lock was held during the check, so another thread may have added the same token
    // meanwhile; emplace then keeps that entry.
    checked.emplace(token, found);
    return found;
}

Tokens::Bearer Tokens::Verify(const std::string& token, Use use) const {
    const Claims claims = Checked(token);
    if (claims.use != use) throw Refusal(Status::Unauthorized, "invalid JWT: meant for another use");
    // The second of expiry itself is already too late: with an expiry of 1000, a clock at 999
    // passes and one at 1000 does not.
    if (claims.expiry <= store.NowSeconds()) throw Refusal(Status::Unauthorized, "JWT expired");
    return claims.bearer;
}

}  // namespace server
