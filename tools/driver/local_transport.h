#pragma once

#include <functional>
#include <vector>

#include "engine/ports/transport.h"

namespace driver {

class LocalBackend;

/// One device's network: calls the gateway's handler in process after a short delay, and can be told to misbehave.
class LocalTransport : public engine::Transport {
public:
    /// The address to give the game. Any would do, since nothing is sent anywhere.
    static constexpr const char* url = "http://127.0.0.1";

    enum class Fault {
        Drop,    ///< The request never arrives.
        Lose,    ///< It is carried out, and the answer never arrives.
        Repeat,  ///< It arrives twice.
        Delay,   ///< The answer takes five seconds.
        /// The game dies as the request leaves, and the request never arrives.
        KillSent,
        /// It is carried out, and the game dies before the answer arrives.
        KillLost,
        /// It is carried out and answered at once, and the game dies once it has taken the answer in: a kill at the
        /// moment of the two above that spoils nothing, to tell what the kill itself changes from what the request's
        /// fault loses.
        KillAnswered,
    };

    /// A request as it left the device.
    struct Sent {
        /// When it left, by the device's real clock; zero before the game runs.
        engine::Duration at;
        std::string method;
        std::string path;
        /// The id under which the server settles it once, if it names one.
        std::string requestId;
        /// The kind of the outbox's letter that it is, if it is one.
        std::string kind;
        std::string body;
        /// The outbox's letter that the request is (X-Request-Letter), if it is one.
        std::string letter;
        /// The gateway's answer, or 0 when the request never reached it.
        int status = 0;
        std::string answer;
        std::optional<Fault> spoiled;
    };

    explicit LocalTransport(LocalBackend& backend) : backend(backend) {}

    /// Spoils the next `times` requests whose path contains `pathPart`.
    void Spoil(Fault fault, std::string pathPart, int times = 1);
    /// Spoils only the request with exactly this path that comes after `earlier` others with it, in place of any
    /// other fault planned for it.
    void SpoilOne(Fault fault, std::string path, int earlier);
    /// Ends the faults planned, and lets go of the requests held.
    void ClearFaults() {
        plans.clear();
        held.clear();
    }
    /// Keeps the requests with exactly this path on the device, unsent, until `Release`: as a slow network would,
    /// without failing them.
    void Hold(std::string path) { held = std::move(path); }
    void Release() { held.clear(); }

    bool Reachable() const override { return online; }
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;
    engine::Task<std::unique_ptr<engine::Socket>> Connect(std::string address, engine::Headers headers) override;

    bool online = true;
    /// Set by a fault that kills the game; whoever advances the game ends it once the frame is over.
    bool killWanted = false;
    /// Sends requests without their ids, as a game would that settles nothing once: the matrix is tried on it.
    bool forgetIds = false;
    /// Every request that has left, in order.
    std::vector<Sent> sent;
    /// Hears the index in `sent` of each request whose answer is handed to the game, just before its caller goes on.
    std::function<void(size_t record)> onAnswer;
    /// A text sent over a realtime socket.
    struct Said {
        engine::Duration at;
        std::string text;
    };
    /// Every text sent over realtime sockets, in order.
    std::vector<Said> said;
    /// Each way.
    engine::Duration latency = 20ms;
    /// The clock on which open sockets look for news. Whoever makes the runtime sets it.
    engine::Clock* clock = nullptr;

private:
    class LocalSocket;
    struct Plan {
        Fault fault;
        std::string pathPart;
        int times;
        bool exact = false;
        /// Matching requests to let through first.
        int earlier = 0;
    };

    bool Connected() const;
    engine::Duration Now() const;
    std::optional<Fault> TakeFault(const std::string& path);

    LocalBackend& backend;
    std::vector<Plan> plans;
    std::string held;
};

}  // namespace driver
