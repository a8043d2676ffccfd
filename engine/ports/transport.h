#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/completion.h"

namespace engine {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string url;
    Headers headers;
    std::string body;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// The header X-Ledger-Entry: the number under which the server settled a request that carries an id, or empty.
    std::string ledgerEntry;
};

/// No answer came. The request may or may not have been carried out.
struct NetworkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An open connection that carries texts both ways. Destroying it closes it.
class Socket {
public:
    virtual ~Socket() = default;
    virtual void Send(std::string text) = 0;
    /// The next text, or none once the connection is lost. One task reads at a time.
    Task<std::optional<std::string>> Receive();

protected:
    void Deliver(std::string text);
    void Lose();

private:
    std::deque<std::string> inbox;
    Completion<bool> news;
    bool lost = false;
};

/// The game's only road to the network.
class Transport {
public:
    virtual ~Transport() = default;
    /// Whether the device has a network at all.
    virtual bool Reachable() const = 0;
    /// Any answer is a response, whatever its status. Throws NetworkError when there is none in time.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
    /// Opens a WebSocket at an http or https address, asking with these headers. Throws NetworkError.
    virtual Task<std::unique_ptr<Socket>> Connect(std::string url, Headers headers) = 0;
};

}  // namespace engine
