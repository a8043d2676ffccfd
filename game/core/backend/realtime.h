#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/completion.h"
#include "game/core/logger.h"
#include "game/core/record.h"

namespace engine {
class Socket;
}

namespace game {

/// The connection on which the backend announces new rows. A subscriber hears only of rows that it may read.
class Realtime {
public:
    /// Keeps a channel open for as long as it is held.
    using Subscription = std::shared_ptr<void>;

    /// The client key goes with every connection.
    Realtime(engine::Runtime& runtime, std::string url, std::string clientKey);
    ~Realtime();

    /// Does nothing when connected. Throws BackendError.
    engine::Task<> Connect();
    bool Connected() const { return socket != nullptr; }
    void SetAccessToken(std::string token);

    /// Hands each row inserted into the table to `onInsert`, and connects again when the connection is lost.
    /// Throws BackendError when the backend refuses, or has not agreed in time.
    template <Record Row>
    engine::Task<Subscription> Subscribe(std::string channel, std::function<void(const Row&)> onInsert,
                                         engine::Duration timeout = 10s) {
        return Join(
            std::move(channel), std::string(Row::Table), [onInsert](const Json& row) { onInsert(row.As<Row>()); },
            timeout);
    }

private:
    struct Channel {
        std::string table;
        std::function<void(const Json&)> onInsert;
        engine::Completion<bool> joined;
    };

    engine::Task<Subscription> Join(std::string name, std::string table, std::function<void(const Json&)> onInsert,
                                    engine::Duration timeout);
    engine::Task<> Listen();
    engine::Task<> Reconnect();
    void Handle(const Json& message);
    void DropAbandonedChannels();
    void Send(const Json& message);
    void SendSubscribe(const std::string& name, const Channel& channel);

    engine::Runtime& runtime;
    Logger log;
    const std::string url;
    const std::string clientKey;
    std::string accessToken;
    std::unique_ptr<engine::Socket> socket;
    /// Held weakly, so that a subscription may end before or after this object.
    std::map<std::string, std::weak_ptr<Channel>> channels;
    engine::TaskGroup tasks;
};

}  // namespace game
