/*
 * Keeps one socket open and passes the rows announced on it to the channels that subscribers hold.
 * Connect opens the socket, sends the token, subscribes the channels and starts Listen, which
 * handles messages until the socket ends and then runs Reconnect, which calls Connect again. The
 * map refers to channels weakly, so letting go of a subscription is what ends it.
 */
#include "game/core/backend/realtime.h"

#include "engine/ports/transport.h"
#include "engine/runtime.h"
#include "game/core/backend/backend_error.h"

namespace game {
namespace {

constexpr auto ReconnectPause = 5s;

std::exception_ptr Failure(BackendError::Kind kind, const std::string& message) {
    return std::make_exception_ptr(BackendError(kind, message));
}

}  // namespace

Realtime::Realtime(engine::Runtime& runtime, std::string url, std::string clientKey)
    : runtime(runtime), log(runtime), url(std::move(url)), clientKey(std::move(clientKey)), tasks(runtime.clock) {}

Realtime::~Realtime() = default;

engine::Task<> Realtime::Connect() {
    if (socket) co_return;
    try {
        std::unique_ptr<engine::Socket> opened =
            co_await runtime.ports.transport->Connect(url, {{"X-Client-Key", clientKey}});
        if (socket) co_return;  // Another task was quicker.
        socket = std::move(opened);
    } catch (const engine::NetworkError& error) {
        throw BackendError(BackendError::Kind::Network, error.what());
    }
    // A new socket has been told nothing yet: the stored token goes first, then a subscription for
    // each channel still held.
    SetAccessToken(accessToken);
    for (const auto& [name, held] : channels) {
        if (const auto channel = held.lock()) SendSubscribe(name, *channel);
    }
    tasks.Start(Listen());
}

void Realtime::SetAccessToken(std::string token) {
    accessToken = std::move(token);
    if (!accessToken.empty()) Send({{"type", "auth"}, {"token", accessToken}});
}

engine::Task<Realtime::Subscription> Realtime::Join(std::string name, std::string table,
                                                    std::function<void(const Json&)> onInsert,
                                                    engine::Duration timeout) {
    co_await Connect();
    const auto channel = std::make_shared<Channel>(Channel{std::move(table), std::move(onInsert)});
    // Entered only after Connect, whose loop would otherwise subscribe it a second time on a new
    // connection. If the join fails, the channel ends with this task and its entry expires.
    channels[name] = channel;
    SendSubscribe(name, *channel);
    // The timer captures the completion and not the channel, which it would otherwise keep open
    // until the timeout.
    tasks.After(timeout, [joined = channel->joined] {
        joined.Fail(Failure(BackendError::Kind::Network, "the subscription timed out"));
    });
    co_await channel->joined;
    co_return channel;
}

engine::Task<> Realtime::Listen() {
    while (const std::optional<std::string> text = co_await socket->Receive()) {
        try {
            // Must come before Handle, which uses the locked channels without a null check.
            DropAbandonedChannels();
            Handle(Json::Parse(*text));
        } catch (const std::exception& error) {
            log("Realtime message failed: {}", error.what());
        }
    }
    // Reconnect tries only while there is no socket, and Connect returns at once if there is one.
    socket.reset();
    co_await Reconnect();
}

engine::Task<> Realtime::Reconnect() {
    // Ends without a connection once no channel is held; the next Join then connects.
    for (DropAbandonedChannels(); !socket && !channels.empty(); DropAbandonedChannels()) {
        co_await engine::RealTime(ReconnectPause);
        try {
            co_await Connect();
        } catch (const BackendError& error) {
            log("Realtime reconnection failed: {}", error.what());
        }
    }
}

void Realtime::Handle(const Json& message) {
    const auto type = message["type"].As<std::string>();
    if (type == "error") {
        const auto reason = message["message"].As<std::string>();
        log("Realtime error: {}", reason);
        // An error names no channel, so it fails all that still wait for their answer.
        for (const auto& [name, held] : channels)
            held.lock()->joined.Fail(Failure(BackendError::Kind::Request, reason));
        return;
    }
    const auto found = channels.find(message["channel"].As<std::string>());
    if (found == channels.end()) return;
    const auto channel = found->second.lock();
    if (type == "subscribed") channel->joined.Set(true);
    if (type == "insert") channel->onInsert(message["row"]);
}

// Runs only when a message arrives or around a reconnection attempt, so the backend hears of an
// ended subscription no sooner.
void Realtime::DropAbandonedChannels() {
    std::erase_if(channels, [this](const auto& entry) {
        if (entry.second.expired()) Send({{"type", "unsubscribe"}, {"channel", entry.first}});
        return entry.second.expired();
    });
}

// Without a socket the message is dropped, not queued; Connect sends the token and subscriptions
// anew.
void Realtime::Send(const Json& message) {
    if (socket) socket->Send(message.Dump());
}

void Realtime::SendSubscribe(const std::string& name, const Channel& channel) {
    Send({{"type", "subscribe"}, {"channel", name}, {"table", channel.table}});
}

}  // namespace game
