#include "server/gateway/accounts.h"

#include <nlohmann/json.hpp>

#include "server/gateway/refusal.h"

namespace server {

std::string Accounts::SignUp(const Json& body) {
    return OpenSession({"select private.sign_up($1, $2)", {TextField(body, "email"), TextField(body, "password")}});
}

std::string Accounts::SignIn(const Json& body) {
    return OpenSession({"select private.sign_in($1, $2)", {TextField(body, "email"), TextField(body, "password")}});
}

std::string Accounts::Refresh(const Json& body) {
    const std::string userId = tokens.Verify(TextField(body, "refresh_token"), Tokens::Use::Refresh);
    return OpenSession({"select private.admitted_user($1)", {userId}});
}

std::string Accounts::UpdateUser(const std::string& userId, const Json& body) {
    if (userId.empty()) throw Refusal(Status::Unauthorized, "not signed in");
    return FirstValue(
        store.RunAsOperator({"select private.update_metadata($1, $2)", {userId, Dump(ObjectField(body, "metadata"))}}));
}

std::string Accounts::Prove(const std::string& userId, const Json& body) {
    if (userId.empty()) throw Refusal(Status::Unauthorized, "not signed in");
    const auto [subject, email, expiry] = idTokens.Verify(TextField(body, "id_token"));
    store.RunAsOperator({"select private.record_proof($1, $2, $3, to_timestamp($4))",
                         {userId, subject, email, std::to_string(expiry)}});
    return Dump({{"subject", subject}, {"email", email}});
}

std::string Accounts::TestIdentity(const Json& body) {
    const std::string email = TextField(body, "email");
    const IdTokens::Identity identity{"test:" + email, email, store.NowSeconds() + Tokens::kAccessLifetime.count()};
    return Dump(
        {{"subject", identity.subject}, {"id_token", idTokens.IssueStandIn(identity, TextField(body, "audience"))}});
}

std::string Accounts::OpenSession(Statement statement) {
    const Json user = Json::parse(FirstValue(store.RunAsOperator(std::move(statement))));
    const std::string userId = user.at("id");
    return Dump({{"access_token", tokens.Issue(userId, Tokens::Use::Access)},
                 {"refresh_token", tokens.Issue(userId, Tokens::Use::Refresh)},
                 {"expires_in", Tokens::kAccessLifetime.count()},
                 {"user", user}});
}

}  // namespace server
