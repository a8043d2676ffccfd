/*
 * Lets clients join channels on tables and pushes them new rows as PostgreSQL announces them. A
 * session obeys JSON messages to sign in, join and leave, and files its channels in a map that all
 * sessions share, keyed by user and table. Announcements arrive on one listening connection,
 * drained by Pump or by a session's Poll. Each is either a new row, read as its user and pushed to
 * the matching channels, or word of an account or device that is gone, which can end its sessions.
 * Messages go to the sink, or wait in an outbox when there is none.
 */
#include "server/gateway/realtime.h"

#include <fmt/format.h>
#include <poll.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "server/gateway/refusal.h"
#include "server/gateway/statements.h"

namespace server {
namespace {

constexpr size_t kMaxChannels = 16;

}  // namespace

/// What one client has said: who it is and which channels it has joined. It stays signed in while it is connected,
/// unless its account or device is banned or deleted meanwhile, which ends it.
class Realtime::Session : public RealtimeSession {
public:
    Session(Realtime& realtime, Gateway::Sink sink, std::function<void()> hangUp)
        : realtime(realtime), sink(std::move(sink)), hangUp(std::move(hangUp)) {
        const std::lock_guard lock(realtime.sessionsMutex);
        realtime.sessions.insert(this);
    }
    ~Session() override {
        {
            // Unregistering comes before the session's own lock, as the lock order demands.
            // EndSessionsOfTheGone holds this mutex while it calls EndIf, so after the erase no
            // such call is running or can start.
            const std::lock_guard lock(realtime.sessionsMutex);
            realtime.sessions.erase(this);
        }
        const std::lock_guard lock(mutex);
        LeaveAll();
    }

    void Send(const std::string& text) override {
        const std::lock_guard lock(mutex);
        try {
            if (ended) throw Refusal(Status::Unauthorized, "the connection is closed");
            if (text.size() > kMaxRealtimeBytes) throw Refusal(Status::TooLarge, "the message is too large");
            Obey(ParseObject(text));
        } catch (const std::exception&) {
            // CurrentRefusal rethrows the exception being handled, so it must be called inside
            // this handler. A refused message does not end the session.
            Push({{"type", "error"}, {"message", CurrentRefusal().what()}});
        }
    }

    std::vector<std::string> Poll() override {
        bool subscribed = false;
        {
            const std::lock_guard lock(mutex);
            // The lock is released before CatchUp, which may deliver the end of this very account
            // and so call EndIf, and that takes the same mutex.
            subscribed = !tableOfChannel.empty();
        }
        if (subscribed) realtime.CatchUp();
        const std::lock_guard lock(outboxMutex);
        return std::exchange(outbox, {});
    }

    void Push(const Json& message) {
        // Must not take the session's mutex: DeliverRow calls this with the subscriptions locked,
        // while Join locks the session first and the subscriptions second, so the two could
        // deadlock.
        if (sink) return sink(Dump(message));
        const std::lock_guard lock(outboxMutex);
        outbox.push_back(Dump(message));
    }

    /// Ends the session if it is signed in as that account, or from that device, with the reason why.
    void EndIf(const std::string& account, const std::string& fromDevice, const std::string& reason) {
        const std::lock_guard lock(mutex);
        // For a device the account is empty, which no signed-in user id equals. For an account the
        // device is empty, which must not match a session that has none.
        if (ended || userId.empty() || (userId != account && (fromDevice.empty() || device != fromDevice))) return;
        LeaveAll();
        userId.clear();
        ended = true;
        Push({{"type", "error"}, {"message", reason}});
        // Runs with this session's mutex and the sessions' mutex held, so the callback must not
        // destroy the session on this thread: the destructor takes both.
        if (hangUp) hangUp();
    }

private:
    void Obey(const Json& message) {
        const std::string type = TextField(message, "type");
        if (type == "auth") return SignIn(TextField(message, "token"));
        if (type == "subscribe") return Join(TextField(message, "channel"), TextField(message, "table"));
        if (type == "unsubscribe") return Leave(TextField(message, "channel"));
        throw Refusal(Status::BadRequest, fmt::format("unknown message type \"{}\"", type));
    }

    void SignIn(const std::string& token) {
        Tokens::Bearer bearer;
        try {
            bearer = realtime.tokens.Verify(token, Tokens::Use::Access);
            // As a request is refused: a token outlives a ban or a deletion, and says nothing of either.
            realtime.store.RunAsOperator({"select private.require_device_admitted($1), private.require_admitted($2)",
                                          {bearer.device, bearer.userId}});
        } catch (const std::exception&) {
            // A failed sign-in also undoes the earlier one: its channels are left, and joins are
            // refused until a sign-in succeeds.
            LeaveAll();
            userId.clear();
            throw;
        }
        // A new token of the same user keeps the channels. For another user they are left first,
        // while userId still names the one they are filed under.
        if (bearer.userId != userId) LeaveAll();
        userId = std::move(bearer.userId);
        device = std::move(bearer.device);
    }

    void Join(const std::string& channel, const std::string& table) {
        if (userId.empty()) throw Refusal(Status::Unauthorized, "not signed in");
        if (!realtime.catalogue.TableNamed(table)->published) {
            throw Refusal(Status::Forbidden, fmt::format("the table \"{}\" has no realtime channel", table));
        }
        // Joining a channel again replaces it. It is left before the count, so a client with 16
        // channels can still move one to another table, while a seventeenth is refused.
        Leave(channel);
        if (tableOfChannel.size() >= kMaxChannels) throw Refusal(Status::BadRequest, "too many channels");
        realtime.Subscribe({userId, table}, {this, channel});
        tableOfChannel[channel] = table;
    }

    void Leave(const std::string& channel) {
        // Does nothing for a channel that is not joined. The extracted node keeps the key alive,
        // which matters because LeaveAll passes a reference to the key of the entry being removed.
        const auto joined = tableOfChannel.extract(channel);
        if (joined) realtime.Unsubscribe({userId, joined.mapped()}, this, joined.key());
    }

    void LeaveAll() {
        while (!tableOfChannel.empty()) Leave(tableOfChannel.begin()->first);
    }

    Realtime& realtime;
    const Gateway::Sink sink;
    const std::function<void()> hangUp;
    /// Holds what follows, which the client's messages and the end of an account change from different threads.
    std::mutex mutex;
    std::string userId;
    std::string device;
    bool ended = false;
    std::map<std::string, std::string> tableOfChannel;
    std::mutex outboxMutex;
    std::vector<std::string> outbox;
};

std::unique_ptr<RealtimeSession> Realtime::Open(Gateway::Sink sink, std::function<void()> hangUp) {
    return std::make_unique<Session>(*this, std::move(sink), std::move(hangUp));
}

void Realtime::Pump(std::chrono::milliseconds patience) {
    try {
        pollfd socket{Listen(), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(patience.count()));
        Deliver(TakeAnnouncements(/*afterRoundTrip=*/false));
    } catch (const DatabaseError&) {
        // When Listen fails there is no socket to wait on, so this pause keeps a calling loop from
        // spinning while the database is away.
        std::this_thread::sleep_for(patience);
    }
}

void Realtime::Subscribe(const Audience& audience, Subscription subscription) {
    Listen();
    const std::lock_guard lock(subscriptionsMutex);
    // Pushed under the lock that DeliverRow also pushes under, and before the entry exists, so
    // "subscribed" comes ahead of the channel's first "insert".
    subscription.session->Push({{"type", "subscribed"}, {"channel", subscription.channel}});
    subscriptions.emplace(audience, std::move(subscription));
}

void Realtime::Unsubscribe(const Audience& audience, const Session* session, const std::string& channel) {
    const std::lock_guard lock(subscriptionsMutex);
    for (auto [entry, end] = subscriptions.equal_range(audience); entry != end; ++entry) {
        // One session may have several channels on the same table, so both must match. The search
        // stops at the erase, which invalidates the iterator.
        if (entry->second.session != session || entry->second.channel != channel) continue;
        subscriptions.erase(entry);
        return;
    }
}

int Realtime::Listen() {
    const std::lock_guard lock(listenerMutex);
    if (!listener) {
        Connection connection(url);
        connection.RunScript("listen tollbrisk_inserts");
        // Stored only once the listen statement has succeeded, so a failure on the way leaves no
        // half-ready listener behind.
        listener = std::move(connection);
    }
    return listener->Socket();
}

void Realtime::CatchUp() {
    Deliver(TakeAnnouncements(/*afterRoundTrip=*/true));
    try {
        Listen();
    } catch (const DatabaseError&) {
        // The database is away; the next poll tries again.
    }
}

std::vector<std::string> Realtime::TakeAnnouncements(bool afterRoundTrip) {
    const std::lock_guard lock(listenerMutex);
    if (!listener) return {};
    try {
        // PostgreSQL sends what it owes a listener before it reports being ready again.
        if (afterRoundTrip) listener->RunScript("");
        return listener->TakeNotifications();
    } catch (const DatabaseError&) {
        // Dropping the failed connection makes the next Listen open a new one.
        listener.reset();
        return {};
    }
}

void Realtime::Deliver(const std::vector<std::string>& announcements) {
    for (const std::string& announcement : announcements) {
        try {
            DeliverRow(announcement);
        } catch (const std::exception& error) {
            fmt::print(stderr, "gateway: a row was not delivered: {}\n", error.what());
        }
    }
}

void Realtime::DeliverRow(const std::string& announcement) {
    const Json facts = Json::parse(announcement);
    if (facts.contains("gone")) return EndSessionsOfTheGone(facts);
    const Audience audience{facts.at("user"), facts.at("table")};
    // Spares the database a read for a row that nobody here follows.
    if (!HasSubscribers(audience)) return;

    const Json filter = {{"column", "id"}, {"op", "eq"}, {"value", facts.at("id")}};
    const Selection selection =
        SelectStatement(*catalogue.TableNamed(audience.second), {{"filters", Json::array({filter})}});
    for (const Json& row : Json::parse(store.RunAsCaller({.id = audience.first}, selection.carried))) {
        // The lock keeps the session pointers valid: a session's destructor must take it to
        // unsubscribe before the session is gone.
        const std::lock_guard lock(subscriptionsMutex);
        for (auto [entry, end] = subscriptions.equal_range(audience); entry != end; ++entry) {
            entry->second.session->Push({{"type", "insert"}, {"channel", entry->second.channel}, {"row", row}});
        }
    }
}

void Realtime::EndSessionsOfTheGone(const Json& facts) {
    const bool isDevice = facts.at("gone") == "device";
    const std::string account = isDevice ? "" : facts.at("user").get<std::string>();
    const std::string device = isDevice ? facts.at("device").get<std::string>() : "";
    // The change may have been undone since, or may be one that admits the account still, such as a ban that has run
    // out.
    std::string reason;
    try {
        store.RunAsOperator(isDevice ? Statement{"select private.require_device_admitted($1)", {device}}
                                     : Statement{"select private.require_admitted($1)", {account}});
    } catch (const DatabaseError& error) {
        // Only a refusal for lack of privilege shows that the account or device is still shut out.
        // Any other error is passed on to Deliver, which logs it, and no session ends.
        if (error.state != "42501") throw;
        reason = error.what();
    }
    if (reason.empty()) return;
    const std::lock_guard lock(sessionsMutex);
    for (Session* session : sessions) session->EndIf(account, device, reason);
}

bool Realtime::HasSubscribers(const Audience& audience) {
    const std::lock_guard lock(subscriptionsMutex);
    return subscriptions.contains(audience);
}

}  // namespace server
