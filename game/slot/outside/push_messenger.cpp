/*
 * Connects the game to push messages in both directions. On awake it registers the player's id and
 * spending tag, sets the handlers and starts Listen, which passes rows of a realtime channel to
 * the device. Outgoing pushes are posted to the outbox as letters, and the handler set up in the
 * constructor logs their answers.
 */
#include "game/slot/outside/push_messenger.h"

#include "engine/ports/notifications.h"
#include "game/core/backend/backend_client.h"
#include "game/core/backend/realtime.h"
#include "game/core/game.h"

namespace game {
namespace {

constexpr const char* PushLetter = "push";

struct PushRow {
    static constexpr std::string_view Table = "push_messages";
    RECORD(PushRow, Column(std::string, Contents, "contents"))
};

}  // namespace

std::string BuyerTag(int buyCount, int64_t buyPrices) {
    if (buyCount <= 0) return "NotBuyerUser";
    int group = 1;
    // Each threshold reached adds 1, so groups run from 1 to 6. A total of 1,500,000 passes the
    // first two and gives "BuyerUser3"; exactly 100,000 already gives "BuyerUser2".
    for (const int64_t from : {100'000, 1'000'000, 10'000'000, 20'000'000, 50'000'000}) group += buyPrices >= from;
    return fmt::format("BuyerUser{}", group);
}

PushMessenger::PushMessenger(slotManager& hub)
    : Manager(hub, "PushMessenger"),
      answers(hub.game.Outbox().Read(PushLetter, [this](const Outbox::Letter& letter, const Outbox::Answer& answer) {
          // The letter's note names the receiver, put there by SendPushToOtherPerson, since the
          // answer is handled apart from the call that sent it.
          const auto playerId = letter.Note["player"].As<std::string>();
          if (!answer.Ok()) return Log("Push send error : {}", answer.refusal->what());
          Log("Push to {} : {}", playerId, FromJson<bool>(answer.body) ? "sent" : "refused");
      })) {}

void PushMessenger::SendPushNotificationToTargetUser(std::string playerId, std::string message) {
    if (!playerId.empty() && !message.empty()) SendPushToOtherPerson(std::move(playerId), std::move(message));
}

void PushMessenger::OnAwake() {
    SetExternalId();
    engine::Push& push = *runtime.ports.push;
    push.onReceived = [this](const engine::Push::Message& message) { Log("Push received : {}", message.text); };
    push.onOpened = [this](const engine::Push::Message& message) { Log("Push opened : {}", message.text); };
    Start(Listen());
}

void PushMessenger::OnDestroy() {
    // The handlers capture this manager and the push port may outlive it, so they must be cleared
    // here.
    runtime.ports.push->onReceived = {};
    runtime.ports.push->onOpened = {};
}

void PushMessenger::SetExternalId() {
    engine::Push& push = *runtime.ports.push;
    push.SetExternalId(Save().uId);
    Save().pushPlayerId = push.PlayerId();
    push.SetTag("UserType", BuyerTag(Save().BuyCount, Save().BuyPrices));
    Log("Push id : {}", Save().pushPlayerId);
}

engine::Task<> PushMessenger::Listen() {
    const auto deliver = [this](const PushRow& row) {
        runtime.ports.push->Deliver({Text("tollbriskTitle1"), row.Contents});
    };
    for (;;) {
        try {
            // The first success ends the loop. The result is kept in a member, because a local
            // would be released when the coroutine ends.
            subscription = co_await Client().Realtime().Subscribe<PushRow>("public:push_messages", deliver);
            co_return;
        } catch (const BackendError& error) {
            Log("Push channel error : {}", error.what());
        }
        // The wait stands after the try block because C++ forbids co_await inside a catch handler.
        // A BackendError leads here and then to another attempt.
        co_await engine::RealTime(30s);
    }
}

void PushMessenger::SendPushAfter(const std::string& lane, const std::string& step, std::string playerId,
                                  std::string message) {
    if (playerId.empty() || message.empty()) return;
    const auto waiting = slManager.game.Outbox().Waiting();
    // Looks through the letters still waiting for a push whose note carries this step, so a step
    // that is replayed does not post a second one.
    const bool sent = std::ranges::any_of(waiting, [&](const Outbox::Letter& letter) {
        return letter.Kind == PushLetter && letter.Note["after"].As<std::string>() == step;
    });
    if (sent) return Log("Push to {} : sent with its step already", playerId);
    SendPushToOtherPerson(std::move(playerId), std::move(message), lane, {{"after", step}});
}

void PushMessenger::SendPushToOtherPerson(std::string playerId, std::string message, std::string lane, Json note) {
    // A push whose answer was lost may have been delivered: sent again under its id, it reaches its player once.
    note.Set("player", playerId);
    // Without a lane of its own, a push goes into the shared "push" lane. The id is copied into
    // the note and the body.
    slManager.game.Outbox().Post(PushLetter, lane.empty() ? PushLetter : std::move(lane), "/function/send_push",
                                 {{"p_player_id", playerId}, {"p_contents", message}}, std::move(note));
}

}  // namespace game
