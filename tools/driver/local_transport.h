#pragma once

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
    };

    explicit LocalTransport(LocalBackend& backend) : backend(backend) {}

    /// Spoils the next `times` requests whose path contains `pathPart`.
    void Spoil(Fault fault, std::string pathPart, int times = 1);
    void ClearFaults() { plans.clear(); }

    bool Reachable() const override { return online; }
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;
    engine::Task<std::unique_ptr<engine::Socket>> Connect(std::string address, engine::Headers headers) override;

    bool online = true;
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
    };

    bool Connected() const;
    std::optional<Fault> TakeFault(const std::string& path);

    LocalBackend& backend;
    std::vector<Plan> plans;
};

}  // namespace driver
