#pragma once

#include "server/gateway/body.h"
#include "server/gateway/id_tokens.h"
#include "server/gateway/tokens.h"

namespace server {

/// The requests under /auth. Each takes the body and gives the answer's JSON text.
class Accounts {
public:
    Accounts(Store& store, const Tokens& tokens, IdTokens& idTokens)
        : store(store), tokens(tokens), idTokens(idTokens) {}

    /// Counted against the address, if it is known.
    std::string SignUp(const Json& body, const std::string& address);
    std::string SignIn(const Json& body);
    std::string Refresh(const Json& body);
    std::string UpdateUser(const Caller& caller, const Json& body);
    /// Notes that the caller has shown a good ID token, which lets them link its identity until it expires.
    std::string Prove(const Caller& caller, const Json& body);
    std::string TestIdentity(const Json& body);

private:
    /// The statement answers with a user's JSON. The tokens name the device.
    std::string OpenSession(Statement statement, const std::string& device);

    Store& store;
    const Tokens& tokens;
    IdTokens& idTokens;
};

}  // namespace server
