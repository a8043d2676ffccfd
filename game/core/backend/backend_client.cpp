/*
 * Sends the game's backend requests over HTTP and keeps one signed-in session alive for them.
 * Requests made as the player pass through Send, which adds the session's token and, when that
 * token has expired, waits for a renewal and sends once more. Sign-up, sign-in and renewal go
 * straight to SendOnce without a token. Sign-in and renewal end in Adopt, which stores the
 * session, hands the token to the realtime connection and sets the next renewal. Failures of the
 * transport and refusals by the server both come out as BackendError.
 */
#include "game/core/backend/backend_client.h"

#include "engine/ports/transport.h"
#include "engine/runtime.h"
#include "game/core/backend/realtime.h"
#include "game/core/enum_names.h"
#include "game/core/texts.h"

namespace game {
namespace {

using Kind = BackendError::Kind;

// Network is left out, so an answer cannot claim that kind by name.
constexpr auto KindNames = NamesOf<Kind>("account", "table", "function", "storage", "request");
/// The share of a token's life after which it is renewed.
constexpr double RefreshPoint = 0.8;

// Only nothing, a path or a numeric port may follow the origin: ":8080/api" leaves ":8080" and
// passes, while ".example/api" leaves ".example" and fails. A longer host name that merely begins
// with localhost is thus not taken for this machine.
bool IsLoopbackHttp(std::string_view url) {
    for (const std::string_view origin : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(origin)) continue;
        const std::string_view rest = url.substr(origin.size());
        const std::string_view port = rest.substr(0, rest.find('/'));
        return port.empty() || (port.starts_with(':') && TryParse<int>(port.substr(1)));
    }
    return false;
}

std::optional<int64_t> LedgerEntryOf(const engine::HttpResponse& response) {
    if (response.ledgerEntry.empty()) return std::nullopt;
    return TryParse<int64_t>(response.ledgerEntry);
}

// The paths appended to the address begin with a slash of their own.
std::string WithoutTrailingSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

// A body that is not JSON, or whose kind is unknown, becomes Network, so callers treat the call as
// one that may have been carried out.
BackendError RefusalOf(int status, const std::string& text) {
    try {
        const Json body = Json::Parse(text);
        if (const auto kind = KindNames.Find(body["kind"].As<std::string>())) {
            // A gateway that has lost its database cannot tell whether the call was committed.
            constexpr int Unavailable = 503;
            return {status == Unavailable ? Kind::Network : *kind, body["message"].As<std::string>(), status};
        }
    } catch (const JsonError&) {
        // Something between the game and the backend has answered.
    }
    return {Kind::Network, fmt::format("unexpected answer, HTTP status {}", status), status};
}

// The match is on the message's text, so renewal in Send depends on the server keeping this
// wording.
bool IsExpiredToken(const BackendError& error) {
    return Contains(error.what(), "JWT expired");
}

// The parameter clientKey has been moved from by the time realtime is made, hence this->clientKey.
// Both strings must stay declared before realtime in the class.
BackendClient::BackendClient(engine::Runtime& runtime, std::string url, std::string clientKey)
    : transport(*runtime.ports.transport),
      baseUrl(WithoutTrailingSlash(std::move(url))),
      clientKey(std::move(clientKey)),
      realtime(std::make_unique<game::Realtime>(runtime, baseUrl + "/realtime", this->clientKey)),
      tasks(runtime.clock) {}

// Defined here because the header only forward-declares Realtime, which unique_ptr needs complete
// to delete. The task group, declared last, is destroyed first, while the members that its tasks
// use still exist.
BackendClient::~BackendClient() = default;

void BackendClient::CheckAddress() const {
    if (baseUrl.starts_with("https://") || IsLoopbackHttp(baseUrl)) return;
    throw BackendError(Kind::Request, "a server on another machine must be reached by HTTPS");
}

engine::Task<BackendUser> BackendClient::SignUp(std::string email, std::string password) {
    co_return (co_await Authenticate("/auth/sign-up", {{"email", email}, {"password", password}})).User;
}

engine::Task<BackendUser> BackendClient::SignIn(std::string email, std::string password) {
    Adopt(co_await Authenticate("/auth/sign-in", {{"email", email}, {"password", password}}));
    co_return session->User;
}

engine::Task<BackendUser> BackendClient::UpdateUser(Json metadata) {
    const auto user = co_await Post<BackendUser>("/auth/user", {{"metadata", metadata}});
    // Another account may have signed in during the wait, and its user must not be overwritten.
    if (user.Id == UserId()) session->User = user;
    co_return user;
}

engine::Task<std::string> BackendClient::Body(engine::Task<engine::HttpResponse> sending) {
    co_return (co_await std::move(sending)).body;
}

engine::Task<BackendClient::Settlement> BackendClient::SendSettled(std::string requestId, std::string path,
                                                                   std::string body, std::string letter) {
    engine::HttpResponse response =
        co_await Send("POST", std::move(path), std::move(body), {std::move(requestId), std::move(letter)});
    co_return Settlement{std::move(response.body), LedgerEntryOf(response)};
}

engine::Task<engine::HttpResponse> BackendClient::Send(std::string method, std::string path, std::string body,
                                                       Settling settling) {
    // The timer cannot be relied on alone: the clock stands still while the device sleeps.
    const std::string token = AccessToken();
    // A coroutine cannot co_await inside a catch block, so the error is carried out of it and the
    // renewal happens below.
    std::exception_ptr expired;
    try {
        co_return co_await SendOnce(method, path, body, token, settling);
    } catch (const BackendError& error) {
        if (!session || !IsExpiredToken(error)) throw;
        expired = std::current_exception();
    }
    // A different token here means that another call renewed it during the wait, so this one goes
    // straight to the second attempt.
    if (token == AccessToken()) {
        const bool refreshed = co_await Refresh();
        if (!refreshed) std::rethrow_exception(expired);
    }
    // The refused request changed nothing, so even one that adds to a score can be sent again.
    co_return co_await SendOnce(method, path, body, AccessToken(), settling);
}

engine::Task<engine::HttpResponse> BackendClient::SendOnce(std::string method, std::string path, std::string body,
                                                           std::string token, Settling settling) {
    CheckAddress();
    engine::HttpRequest request{std::move(method), baseUrl + path, {{"X-Client-Key", clientKey}}, std::move(body)};
    if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    if (!settling.requestId.empty()) request.headers.emplace_back("X-Request-Id", std::move(settling.requestId));
    if (!settling.letter.empty()) request.headers.emplace_back("X-Request-Letter", std::move(settling.letter));
    try {
        engine::HttpResponse response = co_await transport.Send(std::move(request));
        if (response.status / 100 != 2) {
            BackendError error = RefusalOf(response.status, response.body);
            error.ledgerEntry = LedgerEntryOf(response);
            // Requests without a token, such as a sign-in, do not set the flag, since they do not
            // speak for the session.
            if (!token.empty() && error.kind != Kind::Network && Contains(error.what(), "user_banned"))
                turnedAway = true;
            throw error;
        }
        co_return response;
    } catch (const engine::NetworkError& error) {
        throw BackendError(Kind::Network, error.what());
    }
}

// Uses SendOnce because Send could wait for a renewal, and a renewal is itself made through here.
engine::Task<BackendSession> BackendClient::Authenticate(std::string path, Json credentials) {
    auto granted =
        FromJson<BackendSession>((co_await SendOnce("POST", std::move(path), credentials.Dump(), "", {})).body);
    // An empty id elsewhere means that nobody is signed in.
    if (granted.User.Id.empty()) throw BackendError(Kind::Account, "the answer names no user");
    co_return granted;
}

void BackendClient::Adopt(BackendSession fresh) {
    session = std::move(fresh);
    turnedAway = false;
    realtime->SetAccessToken(session->AccessToken);
    refreshTimer.Cancel();
    // A life of 3600 seconds is renewed after 2880. Without a positive life no timer is set, and
    // renewal is left to Send.
    if (session->ExpiresIn > 0) {
        refreshTimer = tasks.After(session->ExpiresIn * RefreshPoint * 1s, [this] { Refresh(); });
    }
}

// All who meet the expired token share one refresh, which runs on even if the first of them is cancelled.
engine::Completion<bool> BackendClient::Refresh() {
    if (!refreshing || refreshing->Done()) tasks.Start(RunRefresh(refreshing.emplace()));
    return *refreshing;
}

engine::Task<> BackendClient::RunRefresh(engine::Completion<bool> done) {
    // The session must exist: Send checks for it, and the timer is set only by Adopt. The copy
    // shows after the wait whether the session is still the same one.
    const std::string refreshToken = session->RefreshToken;
    try {
        BackendSession fresh = co_await Authenticate("/auth/refresh", {{"refresh_token", refreshToken}});
        // A sign-in that came in between holds.
        if (session->RefreshToken == refreshToken) Adopt(std::move(fresh));
        // Also true when a sign-in replaced the session, since the waiting requests then go out
        // with its token.
        done.Set(true);
    } catch (const std::exception&) {
        // The old session stays and no new timer is set; the next request refused for an expired
        // token tries again.
        done.Set(false);
    }
}

}  // namespace game
