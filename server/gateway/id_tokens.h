#pragma once

#include <mutex>

#include "server/gateway/gateway.h"
#include "server/gateway/store.h"

namespace server {

/// An RSA key pair, as PEM texts.
struct KeyPair {
    static KeyPair Generate();

    std::string privateKey;
    std::string publicKey;
};

/// Checks the ID tokens of the sign-in provider, and on a local server stands in for that provider.
class IdTokens {
public:
    struct Identity {
        std::string subject;
        std::string email;
        /// Seconds since 1970.
        int64_t expiry = 0;
    };

    /// Throws when a key file is named and holds no key.
    IdTokens(Store& store, IdentityOptions options);

    /// Refuses a token that is forged, expired, another issuer's, meant for another app, or of an unconfirmed address.
    Identity Verify(const std::string& token);

    /// A token that vouches for any address. Refused unless the stand-in issuer is on.
    std::string IssueStandIn(const Identity& identity, const std::string& audience);

private:
    /// The issuer whose key has signed the token.
    std::string SignerOf(std::string_view token);
    const KeyPair& StandInKeys();

    Store& store;
    const IdentityOptions options;
    std::once_flag standInMade;
    KeyPair standInKeys;
};

}  // namespace server
