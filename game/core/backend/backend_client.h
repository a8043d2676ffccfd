#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/completion.h"
#include "engine/ports/transport.h"
#include "game/core/backend/backend_error.h"
#include "game/core/backend/query.h"
#include "game/core/record.h"

namespace engine {
class Runtime;
class Transport;
}  // namespace engine

namespace game {

class Realtime;

/// An account of the backend.
struct BackendUser {
    RECORD(BackendUser,
        Column(std::string, Id, "id"),
        Column(std::string, Email, "email"),
        Column(Json, Metadata, "metadata"),
        Column(std::vector<Json>, Identities, "identities"))
};

/// A signed-in account and its tokens, which never go to the log.
struct BackendSession {
    RECORD(BackendSession,
        Column(std::string, AccessToken, "access_token"),
        Column(std::string, RefreshToken, "refresh_token"),
        Column(int, ExpiresIn, "expires_in"),
        Column(BackendUser, User, "user"))
};

/// The game's side of the backend: accounts, tables, server functions, the file store and the realtime connection.
/// It keeps the session's token fresh. Every task throws BackendError, and JsonError for an unfit answer.
class BackendClient {
public:
    BackendClient(engine::Runtime& runtime, std::string baseUrl, std::string clientKey);
    ~BackendClient();

    /// Throws when tokens would travel in the clear: the address must be HTTPS, or this machine.
    void CheckAddress() const;

    /// Makes an account, without signing in to it.
    engine::Task<BackendUser> SignUp(std::string email, std::string password);
    engine::Task<BackendUser> SignIn(std::string email, std::string password);
    /// Stores the members of `metadata` in the account's own.
    engine::Task<BackendUser> UpdateUser(Json metadata);
    /// Null while nobody is signed in.
    const BackendUser* CurrentUser() const { return session ? &session->User : nullptr; }
    /// Empty while nobody is signed in.
    std::string UserId() const { return session ? session->User.Id : ""; }
    /// Whether the backend has refused a request of this session because its account or device is banned. A new
    /// sign-in then hears the ban. Taking it forgets it.
    bool TurnedAway() const { return turnedAway; }
    bool TakeTurnedAway() { return std::exchange(turnedAway, false); }

    template <Record Row>
    Query<Row> From() {
        return Query<Row>(*this);
    }

    /// Calls a server function and gives its answer as JSON text: `Rpc("use_code", {{"p_code", code}})`.
    engine::Task<std::string> Rpc(const std::string& name, Json parameters = Json::Object({})) {
        return Body(Send("POST", "/function/" + name, parameters.Dump()));
    }
    /// The same, read as a record, a list of them, an optional, a plain value or Json. Null gives T's default.
    template <class T>
    engine::Task<T> Rpc(const std::string& name, Json parameters = Json::Object({})) {
        return Post<T>("/function/" + name, std::move(parameters));
    }

    /// The bytes of a stored file. Features go through StorageDownloader.
    engine::Task<std::string> Download(const std::string& bucket, const std::string& path) {
        return Body(Send("GET", "/storage/" + bucket + "/" + path, ""));
    }

    /// The answer to a request sent under an id, and the entry of the account's ledger that it is, if it was a letter.
    struct Settlement {
        std::string body;
        std::optional<int64_t> ledgerEntry;
    };
    /// Sends a request that grants, counts or records something under the id by which the server settles it: however
    /// often it is sent, it is carried out once, and each copy gets the first answer. A letter of the outbox names its
    /// kind, lane and note (`letter`, a JSON object), so that the server keeps it in the account's ledger. Features go
    /// through Outbox.
    engine::Task<Settlement> SendSettled(std::string requestId, std::string path, std::string body,
                                         std::string letter = "");

    game::Realtime& Realtime() { return *realtime; }

    /// Any other request of the signed-in user.
    template <class T>
    engine::Task<T> Post(std::string path, Json body) {
        co_return FromJson<T>((co_await Send("POST", std::move(path), body.Dump())).body);
    }

private:
    /// The headers that only a request under an id carries.
    struct Settling {
        std::string requestId;
        std::string letter;
    };

    static engine::Task<std::string> Body(engine::Task<engine::HttpResponse> sending);
    engine::Task<engine::HttpResponse> Send(std::string method, std::string path, std::string body,
                                            Settling settling = {});
    engine::Task<engine::HttpResponse> SendOnce(std::string method, std::string path, std::string body,
                                                std::string token, Settling settling);
    engine::Task<BackendSession> Authenticate(std::string path, Json credentials);
    std::string AccessToken() const { return session ? session->AccessToken : ""; }
    void Adopt(BackendSession fresh);
    engine::Completion<bool> Refresh();
    engine::Task<> RunRefresh(engine::Completion<bool> done);

    engine::Transport& transport;
    const std::string baseUrl;
    const std::string clientKey;
    std::optional<BackendSession> session;
    bool turnedAway = false;
    std::unique_ptr<game::Realtime> realtime;
    std::optional<engine::Completion<bool>> refreshing;
    engine::TaskHandle refreshTimer;
    engine::TaskGroup tasks;
};

/// Whether a call was refused because its access token had run out.
bool IsExpiredToken(const BackendError& error);

}  // namespace game
