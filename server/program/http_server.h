#pragma once

#include <cstdint>

#include "server/gateway/gateway.h"

namespace server {

/// Serves a gateway over HTTP and WebSocket.
class HttpServer {
public:
    /// Listens at once. Port 0 takes any free one. With `sharePort`, other processes that ask the same may listen on
    /// the same port, and the system spreads new connections among them.
    HttpServer(Gateway& gateway, const std::string& address, uint16_t port, bool sharePort = false);
    ~HttpServer();

    std::string Url() const;

    /// Serves until SIGINT, SIGTERM or Stop. Each worker handles one request at a time, on one database connection.
    void Run(int workers);
    /// May be called from any thread.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace server
