#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/database/process.h"
#include "server/gateway/gateway.h"

namespace harness {

/// A running tollbrisk-server with these arguments. It is told to end when this object does.
class ServerProgram {
public:
    explicit ServerProgram(std::vector<std::string> arguments);
    ~ServerProgram();

    /// The next line that it, or a command that it hosts, prints.
    std::string ReadLine();
    /// Sends the signal, and gives the exit status.
    int End(int signal);
    /// The process, while it runs.
    pid_t Pid() const { return child; }

    /// The first line that it printed.
    std::string url;

private:
    server::Descriptor output;
    pid_t child = 0;
};

/// One kept-alive connection to a gateway on loopback. Every call blocks, and throws when the connection fails.
class GatewayConnection {
public:
    /// Every request carries the client key, if there is one.
    explicit GatewayConnection(const std::string& url, std::string clientKey = "");
    ~GatewayConnection();

    server::Response Post(const std::string& path, const std::string& body, const std::string& token = "",
                          const std::vector<std::pair<std::string, std::string>>& headers = {});

    /// Turns the connection into a realtime one, for Send and Hear.
    void Upgrade();
    void Send(const std::string& text);
    std::string Hear();

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
    std::string clientKey;
};

}  // namespace harness
