/*
 * Runs a server as a child process and talks to it over blocking connections. The child's standard
 * output comes back through a pipe, and its first line is the address that a GatewayConnection can
 * connect to. A connection starts with plain HTTP posts; after Upgrade the same socket carries
 * websocket messages, so Send and Hear need Upgrade first.
 */
#include "tools/harness/server_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>

namespace harness {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

ServerProgram::ServerProgram(std::vector<std::string> arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    output = server::Descriptor(ends[0]);
    arguments.insert(arguments.begin(), server::ThisProgram().parent_path() / "tollbrisk-server");
    child = server::Spawn({.words = arguments, .descriptors = {{STDOUT_FILENO, server::Descriptor(ends[1]).Number()}}});
    // Blocks until the server prints a line; if its output ends without one, url stays empty.
    url = ReadLine();
}

ServerProgram::~ServerProgram() {
    if (child != 0) End(SIGTERM);
}

std::string ServerProgram::ReadLine() {
    std::string line;
    // Reads single bytes, so that nothing after the newline is taken from the pipe and lost to the
    // next call. The end of the output also ends the line.
    for (char c; read(output.Number(), &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

int ServerProgram::End(int signal) {
    kill(child, signal);
    // Zeroes child, so that the destructor does not signal a process already waited for.
    return server::Wait(std::exchange(child, 0));
}

struct GatewayConnection::Stream {
    /// Shared, since a context costs three descriptors and a benchmark holds 19,000 connections. Nobody runs it.
    static asio::io_context& Context() {
        static asio::io_context context;
        return context;
    }

    beast::websocket::stream<asio::ip::tcp::socket, false> socket{Context()};
    beast::flat_buffer buffer;
};

GatewayConnection::GatewayConnection(const std::string& url, std::string clientKey)
    : stream(std::make_unique<Stream>()), clientKey(std::move(clientKey)) {
    const size_t colon = url.rfind(':');
    const size_t host = url.find("//") + 2;
    const auto port = static_cast<uint16_t>(std::stoi(url.substr(colon + 1)));
    stream->socket.next_layer().connect({asio::ip::make_address(url.substr(host, colon - host)), port});
    stream->socket.next_layer().set_option(asio::ip::tcp::no_delay(true));
}

GatewayConnection::~GatewayConnection() = default;

server::Response GatewayConnection::Post(const std::string& path, const std::string& body, const std::string& token,
                                         const std::vector<std::pair<std::string, std::string>>& headers) {
    http::request<http::string_body> request(http::verb::post, path, 11, body);
    // These go in first, so a token or client key replaces a header of the same name.
    for (const auto& [name, value] : headers) request.set(name, value);
    if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
    if (!clientKey.empty()) request.set("X-Client-Key", clientKey);
    request.prepare_payload();
    http::write(stream->socket.next_layer(), request);
    http::response<http::string_body> response;
    // Room for a whole save, which a buffer left to grow would read a little at a time.
    stream->buffer.reserve(64 << 10);
    http::read(stream->socket.next_layer(), stream->buffer, response);
    return {static_cast<int>(response.result_int()), std::move(response.body())};
}

void GatewayConnection::Upgrade() {
    // Must be set before the handshake, whose request it adds the key to.
    stream->socket.set_option(beast::websocket::stream_base::decorator([key = clientKey](auto& request) {
        if (!key.empty()) request.set("X-Client-Key", key);
    }));
    stream->socket.handshake("localhost", "/realtime");
}

void GatewayConnection::Send(const std::string& text) {
    stream->socket.write(asio::buffer(text));
}

std::string GatewayConnection::Hear() {
    // A read appends to the buffer, so without this "a" followed by "b" would be heard as "ab".
    stream->buffer.clear();
    stream->socket.read(stream->buffer);
    return beast::buffers_to_string(stream->buffer.data());
}

}  // namespace harness
