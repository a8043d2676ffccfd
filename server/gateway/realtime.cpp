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

/// What one client has said: who it is and which channels it has joined. It stays signed in while it is connected.
class Realtime::Session : public RealtimeSession {
public:
    Session(Realtime& realtime, Gateway::Sink sink) : realtime(realtime), sink(std::move(sink)) {}
    ~Session() override { LeaveAll(); }

    void Send(const std::string& text) override {
        try {
            if (text.size() > kMaxRealtimeBytes) throw Refusal(Status::TooLarge, "the message is too large");
            Obey(ParseObject(text));
        } catch (const std::exception&) {
            Push({{"type", "error"}, {"message", CurrentRefusal().what()}});
        }
    }

    std::vector<std::string> Poll() override {
        if (!tableOfChannel.empty()) realtime.CatchUp();
        const std::lock_guard lock(outboxMutex);
        return std::exchange(outbox, {});
    }

    void Push(const Json& message) {
        if (sink) return sink(Dump(message));
        const std::lock_guard lock(outboxMutex);
        outbox.push_back(Dump(message));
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
            realtime.store.RunAsOperator({"select private.require_device_admitted($1)", {bearer.device}});
        } catch (const std::exception&) {
            LeaveAll();
            userId.clear();
            throw;
        }
        if (bearer.userId != userId) LeaveAll();
        userId = std::move(bearer.userId);
    }

    void Join(const std::string& channel, const std::string& table) {
        if (userId.empty()) throw Refusal(Status::Unauthorized, "not signed in");
        if (!realtime.catalogue.TableNamed(table)->published) {
            throw Refusal(Status::Forbidden, fmt::format("the table \"{}\" has no realtime channel", table));
        }
        Leave(channel);
        if (tableOfChannel.size() >= kMaxChannels) throw Refusal(Status::BadRequest, "too many channels");
        realtime.Subscribe({userId, table}, {this, channel});
        tableOfChannel[channel] = table;
    }

    void Leave(const std::string& channel) {
        const auto joined = tableOfChannel.extract(channel);
        if (joined) realtime.Unsubscribe({userId, joined.mapped()}, this, joined.key());
    }

    void LeaveAll() {
        while (!tableOfChannel.empty()) Leave(tableOfChannel.begin()->first);
    }

    Realtime& realtime;
    const Gateway::Sink sink;
    std::string userId;
    std::map<std::string, std::string> tableOfChannel;
    std::mutex outboxMutex;
    std::vector<std::string> outbox;
};

std::unique_ptr<RealtimeSession> Realtime::Open(Gateway::Sink sink) {
    return std::make_unique<Session>(*this, std::move(sink));
}

void Realtime::Pump(std::chrono::milliseconds patience) {
    try {
        pollfd socket{Listen(), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(patience.count()));
        Deliver(TakeAnnouncements(/*afterRoundTrip=*/false));
    } catch (const DatabaseError&) {
        std::this_thread::sleep_for(patience);
    }
}

void Realtime::Subscribe(const Audience& audience, Subscription subscription) {
    Listen();
    const std::lock_guard lock(subscriptionsMutex);
    subscription.session->Push({{"type", "subscribed"}, {"channel", subscription.channel}});
    subscriptions.emplace(audience, std::move(subscription));
}

void Realtime::Unsubscribe(const Audience& audience, const Session* session, const std::string& channel) {
    const std::lock_guard lock(subscriptionsMutex);
    for (auto [entry, end] = subscriptions.equal_range(audience); entry != end; ++entry) {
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
    const Audience audience{facts.at("user"), facts.at("table")};
    if (!HasSubscribers(audience)) return;

    const Json filter = {{"column", "id"}, {"op", "eq"}, {"value", facts.at("id")}};
    const Selection selection =
        SelectStatement(*catalogue.TableNamed(audience.second), {{"filters", Json::array({filter})}});
    for (const Json& row : Json::parse(store.RunAsCaller({.id = audience.first}, selection.statement))) {
        const std::lock_guard lock(subscriptionsMutex);
        for (auto [entry, end] = subscriptions.equal_range(audience); entry != end; ++entry) {
            entry->second.session->Push({{"type", "insert"}, {"channel", entry->second.channel}, {"row", row}});
        }
    }
}

bool Realtime::HasSubscribers(const Audience& audience) {
    const std::lock_guard lock(subscriptionsMutex);
    return subscriptions.contains(audience);
}

}  // namespace server
