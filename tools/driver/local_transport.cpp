/*
 * Turns a game's HTTP requests into direct calls of the gateway, with waits on real time standing
 * for the network. Send takes each request through a fixed order: held back, matched with a
 * planned fault, recorded, carried out, answered. The record is filled in as the request proceeds,
 * so a test can tell one that never arrived from one whose answer was lost. Faults that kill only
 * raise a flag, which whoever advances the game must act on after the frame. Connect opens a
 * realtime session, which its socket then polls.
 */
#include "tools/driver/local_transport.h"

#include "game/core/json.h"
#include "tools/driver/local_backend.h"

namespace driver {
namespace {

server::Request ForGateway(const engine::HttpRequest& request) {
    const size_t host = request.url.find("//") + 2;
    server::Request result{
        .method = request.method, .path = request.url.substr(request.url.find('/', host)), .body = request.body};
    for (const auto& [name, value] : request.headers) {
        if (name == "Authorization") result.authorization = value;
        if (name == "X-Client-Key") result.clientKey = value;
        if (name == "X-Request-Id") result.requestId = value;
        if (name == "X-Request-Letter") result.letter = value;
    }
    return result;
}

std::string KindOf(const server::Request& request) {
    if (request.letter.empty()) return "";
    try {
        return game::Json::Parse(request.letter)["kind"].As<std::string>();
    } catch (const game::JsonError&) {
        // A letter that cannot be read is still sent and recorded, only without a kind.
        return "";
    }
}

}  // namespace

class LocalTransport::LocalSocket : public engine::Socket {
public:
    // Keeps references to the transport and the clock, so both must outlive the socket.
    LocalSocket(LocalTransport& transport, engine::Clock& clock, std::unique_ptr<server::RealtimeSession> session)
        : transport(transport), session(std::move(session)), tasks(clock) {
        tasks.Start(Listen());
    }

    void Send(std::string text) override {
        transport.said.push_back({transport.Now(), text});
        session->Send(text);
    }

private:
    engine::Task<> Listen() {
        // The connection is looked at once a second, so a loss may be noticed up to a second late.
        while (transport.Connected()) {
            for (std::string& text : session->Poll()) Deliver(std::move(text));
            co_await engine::RealTime(1s);
        }
        Lose();
    }

    LocalTransport& transport;
    std::unique_ptr<server::RealtimeSession> session;
    // Declared after the session, and so destroyed before it: the listening task uses the session.
    engine::TaskGroup tasks;
};

void LocalTransport::Spoil(Fault fault, std::string pathPart, int times) {
    plans.push_back({fault, std::move(pathPart), times});
}

void LocalTransport::SpoilOne(Fault fault, std::string path, int earlier) {
    // Goes to the front, since TakeFault takes the first plan that fits. With `earlier` at 2, the
    // first two requests pass this plan by and the third is spoiled.
    plans.insert(plans.begin(), {fault, std::move(path), 1, true, earlier});
}

engine::Task<engine::HttpResponse> LocalTransport::Send(engine::HttpRequest outgoing) {
    server::Request request = ForGateway(outgoing);
    while (!held.empty() && request.path == held) co_await engine::RealTime(latency);
    // The ids go before the request is recorded, so `sent` shows it without id, letter or kind,
    // just as the gateway gets it.
    if (forgetIds) {
        request.requestId.clear();
        request.letter.clear();
    }
    // Taken only after any hold has ended, so a held request uses up no fault and is not yet in
    // `sent`.
    const std::optional<Fault> fault = TakeFault(request.path);
    // An index, not a reference: other requests may grow `sent` while this one waits.
    const size_t record = sent.size();
    sent.push_back({.at = Now(),
                    .method = request.method,
                    .path = request.path,
                    .requestId = request.requestId,
                    .kind = KindOf(request),
                    .body = request.body,
                    .letter = request.letter,
                    .spoiled = fault});
    // A killed game hears nothing more: the request stays unanswered until the game, killed at the end of this
    // frame, is gone with it. Were it to fail instead, the game would handle the failure before it died, which a
    // real kill never lets it do.
    const auto dieWaiting = [this]() -> engine::Task<> {
        killWanted = true;
        // Never returns, so nothing after a wait on this runs.
        for (;;) co_await engine::RealTime(1h);
    };
    if (fault == Fault::KillSent) co_await dieWaiting();

    // Answered at once, so that the kill falls at the end of the frame in which the request left, as kill-sent's does.
    const bool atOnce = fault == Fault::KillAnswered;
    if (!atOnce) co_await engine::RealTime(latency);
    // Checked after the trip out, so a network lost on the way fails the request too. Its status
    // stays 0.
    if (!Connected() || fault == Fault::Drop) throw engine::NetworkError("no connection");
    // The gateway handles the same id twice, and the game hears only the second answer.
    if (fault == Fault::Repeat) backend.Gateway().Handle(request);
    server::Response response = backend.Gateway().Handle(request);
    sent[record].status = response.status;
    sent[record].answer = response.body;
    if (fault == Fault::KillLost) co_await dieWaiting();

    if (!atOnce) co_await engine::RealTime(fault == Fault::Delay ? engine::Duration(5s) : latency);
    // The gateway has done its work and the record holds its answer; only the game is told of a
    // failure.
    if (fault == Fault::Lose) throw engine::NetworkError("no answer");
    // Keeps a kill that another request has already asked for. The answer is handed over in this
    // same frame, before the kill.
    killWanted = killWanted || atOnce;
    if (onAnswer) onAnswer(record);
    co_return engine::HttpResponse{response.status, std::move(response.body), std::move(response.ledgerEntry)};
}

engine::Task<std::unique_ptr<engine::Socket>> LocalTransport::Connect(std::string, engine::Headers headers) {
    co_await engine::RealTime(latency);
    // Without a clock the socket could not poll, so connecting fails as if offline.
    if (!Connected() || !clock) throw engine::NetworkError("no connection");
    std::string clientKey;
    for (const auto& [name, value] : headers) {
        if (name == "X-Client-Key") clientKey = value;
    }
    auto session = backend.Gateway().OpenRealtime(clientKey);
    // As a server that refuses the upgrade.
    if (!session) throw engine::NetworkError("the server refused the connection");
    co_return std::make_unique<LocalSocket>(*this, *clock, std::move(session));
}

engine::Duration LocalTransport::Now() const {
    return clock ? clock->Now() : engine::Duration{};
}

bool LocalTransport::Connected() const {
    // Reachable looks at `online` alone, so with the backend stopped the game still sees a network
    // while its requests fail.
    return online && backend.running;
}

std::optional<LocalTransport::Fault> LocalTransport::TakeFault(const std::string& path) {
    for (Plan& plan : plans) {
        const bool matches = plan.exact ? path == plan.pathPart : path.find(plan.pathPart) != std::string::npos;
        if (plan.times == 0 || !matches) continue;
        if (plan.earlier > 0) {
            --plan.earlier;
            // Goes on to the later plans, which may still spoil a request that this one lets
            // through.
            continue;
        }
        --plan.times;
        // Plans after this one do not see the request, so their counts stay as they were.
        return plan.fault;
    }
    return std::nullopt;
}

}  // namespace driver
