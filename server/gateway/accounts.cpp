/*
 * Answers the requests that sign devices in and tie identities to them. The database decides who
 * is admitted, through functions run as the operator, and OpenSession turns the user it returns
 * into a pair of tokens. Sign-up, sign-in and refresh all end there, while the requests of a
 * signed-in caller first check that the caller has an id.
 */
#include "server/gateway/accounts.h"

#include <nlohmann/json.hpp>

#include "server/gateway/refusal.h"

namespace server {
namespace {

/// A device signs in under an address whose name is its id, as private.device_of has it.
std::string DeviceOf(const std::string& email) {
    std::string device = email.substr(0, email.find('@'));
    std::ranges::transform(device, device.begin(), [](unsigned char c) { return std::tolower(c); });
    return device;
}

}  // namespace

std::string Accounts::SignUp(const Json& body, const std::string& address) {
    const std::string email = TextField(body, "email");
    return OpenSession({"select private.sign_up_from($1, $2, $3)", {email, TextField(body, "password"), address}},
                       DeviceOf(email));
}

std::string Accounts::SignIn(const Json& body) {
    const std::string email = TextField(body, "email");
    return OpenSession({"select private.sign_in($1, $2)", {email, TextField(body, "password")}}, DeviceOf(email));
}

std::string Accounts::Refresh(const Json& body) {
    // The token must verify for refreshing before its user and device are used. The database is
    // then asked again, so a valid token alone does not open a session.
    const Tokens::Bearer bearer = tokens.Verify(TextField(body, "refresh_token"), Tokens::Use::Refresh);
    return OpenSession({"select private.admitted_session($1, $2)", {bearer.userId, bearer.device}}, bearer.device);
}

std::string Accounts::UpdateUser(const Caller& caller, const Json& body) {
    if (caller.id.empty()) throw Refusal(Status::Unauthorized, "not signed in");
    return FirstValue(store.RunAsOperator({"select private.update_device_metadata($1, $2, $3)",
                                           {caller.id, caller.device, Dump(ObjectField(body, "metadata"))}}));
}

std::string Accounts::Prove(const Caller& caller, const Json& body) {
    if (caller.id.empty()) throw Refusal(Status::Unauthorized, "not signed in");
    const auto [subject, email, expiry] = idTokens.Verify(TextField(body, "id_token"));
    // The expiry goes along as seconds since 1970, which to_timestamp reads.
    store.RunAsOperator({"select private.record_proof($1, $2, $3, to_timestamp($4))",
                         {caller.id, subject, email, std::to_string(expiry)}});
    return Dump({{"subject", subject}, {"email", email}});
}

std::string Accounts::TestIdentity(const Json& body) {
    const std::string email = TextField(body, "email");
    const IdTokens::Identity identity{"test:" + email, email, store.NowSeconds() + Tokens::kAccessLifetime.count()};
    return Dump(
        {{"subject", identity.subject}, {"id_token", idTokens.IssueStandIn(identity, TextField(body, "audience"))}});
}

std::string Accounts::OpenSession(Statement statement, const std::string& device) {
    // If the database refuses, this throws before a token is issued. The answer must be JSON with
    // an "id", which both tokens carry along with the device.
    const Json user = Json::parse(FirstValue(store.RunAsOperator(std::move(statement))));
    const Tokens::Bearer bearer{user.at("id"), device};
    return Dump({{"access_token", tokens.Issue(bearer, Tokens::Use::Access)},
                 {"refresh_token", tokens.Issue(bearer, Tokens::Use::Refresh)},
                 {"expires_in", Tokens::kAccessLifetime.count()},
                 {"user", user}});
}

}  // namespace server
