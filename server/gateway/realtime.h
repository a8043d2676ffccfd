#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>

#include "server/gateway/catalogue.h"
#include "server/gateway/gateway.h"
#include "server/gateway/tokens.h"

namespace server {

/// Carries new rows to subscribers. The database announces only the key of a row and whom it is for; the row is
/// then read under that player's own rights, so a subscriber never gets what a select would not give.
class Realtime {
public:
    Realtime(std::string url, Store& store, Catalogue& catalogue, const Tokens& tokens)
        : url(std::move(url)), store(store), catalogue(catalogue), tokens(tokens) {}

    std::unique_ptr<RealtimeSession> Open(Gateway::Sink sink, std::function<void()> hangUp);
    void Pump(std::chrono::milliseconds patience);

private:
    class Session;

    struct Subscription {
        Session* session;
        std::string channel;
    };
    /// A user's id and a table's name.
    using Audience = std::pair<std::string, std::string>;

    void Subscribe(const Audience& audience, Subscription subscription);
    void Unsubscribe(const Audience& audience, const Session* session, const std::string& channel);

    /// Connects if need be, and gives the socket on which announcements arrive.
    int Listen();
    void CatchUp();
    std::vector<std::string> TakeAnnouncements(bool afterRoundTrip);
    void Deliver(const std::vector<std::string>& announcements);
    void DeliverRow(const std::string& announcement);
    bool HasSubscribers(const Audience& audience);
    /// Ends the sessions of an account or a device whose ban or deletion the database announced.
    void EndSessionsOfTheGone(const nlohmann::json& facts);

    const std::string url;
    Store& store;
    Catalogue& catalogue;
    const Tokens& tokens;

    std::mutex listenerMutex;
    std::optional<Connection> listener;
    std::mutex subscriptionsMutex;
    std::multimap<Audience, Subscription> subscriptions;
    /// Every open session. Taken before a session's own mutex, which is taken before the others.
    std::mutex sessionsMutex;
    std::set<Session*> sessions;
};

}  // namespace server
