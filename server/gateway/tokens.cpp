#include "server/gateway/tokens.h"

#include <jwt/jwt.hpp>

#include "server/gateway/refusal.h"

namespace server {
namespace {

constexpr const char* kAlgorithm = "HS256";
constexpr size_t kMaxTokenBytes = 1024;

std::string NameOf(Tokens::Use use) {
    return use == Tokens::Use::Access ? "access" : "refresh";
}

/// The claims of a token that bears our signature, or null.
nlohmann::json SignedClaims(const std::string& token, const std::string& key) {
    using namespace jwt::params;
    if (token.size() > kMaxTokenBytes) return nullptr;
    try {
        // The library would judge expiry by the system's clock; the leeway leaves that to us.
        return jwt::decode(token, algorithms({kAlgorithm}), secret(key), verify(true), leeway(UINT32_MAX))
            .payload()
            .create_json_obj();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

Tokens::Tokens(Store& store)
    : store(store), key(FirstValue(store.RunAsOperator({"select key from private.token_key"}))) {
    if (key.empty()) throw std::runtime_error("the database holds no token key");
}

std::string Tokens::Issue(const std::string& userId, Use use) const {
    const std::chrono::seconds lifetime = use == Use::Access ? kAccessLifetime : kRefreshLifetime;
    jwt::jwt_object token{jwt::params::algorithm(kAlgorithm), jwt::params::secret(key)};
    token.add_claim("sub", userId).add_claim("use", NameOf(use)).add_claim("exp", NowSeconds() + lifetime.count());
    return token.signature();
}

std::string Tokens::Verify(const std::string& token, Use use) const {
    const nlohmann::json claims = SignedClaims(token, key);
    if (!claims.is_object() || claims.value("use", "") != NameOf(use))
        throw Refusal(Status::Unauthorized, "invalid JWT");
    if (claims.at("exp").get<int64_t>() <= NowSeconds()) throw Refusal(Status::Unauthorized, "JWT expired");
    return claims.at("sub");
}

int64_t Tokens::NowSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(store.Now().time_since_epoch()).count();
}

}  // namespace server
