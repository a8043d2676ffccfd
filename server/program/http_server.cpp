#include "server/program/http_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

constexpr std::chrono::seconds kTransferPatience{120};
constexpr std::chrono::seconds kLingerPatience{2};
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::chrono::milliseconds kPumpPatience{200};
constexpr size_t kMaxUnsentMessages = 256;
constexpr size_t kDiscardBytes = 16 << 10;
// Room to read a whole save in one go: a buffer left to grow reads the first few kilobytes of each request 512 bytes
// at a time.
constexpr size_t kReadRoom = 64 << 10;

/// The WebSocket of one realtime client. All of it runs on the strand of its stream.
class RealtimeSocket : public std::enable_shared_from_this<RealtimeSocket> {
public:
    explicit RealtimeSocket(beast::tcp_stream stream) : socket(std::move(stream)) {}

    /// The gateway must know the client.
    asio::awaitable<void> Serve(Gateway& gateway, HttpRequest upgrade) {
        socket.next_layer().expires_never();
        socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.read_message_max(kMaxRealtimeBytes);
        co_await socket.async_accept(upgrade, use_awaitable);

        const auto session = gateway.OpenRealtime(
            upgrade["X-Client-Key"], [this](std::string text) { Post(std::move(text)); },
            [this] { asio::post(socket.get_executor(), [self = shared_from_this()] { self->HangUp(); }); });
        beast::flat_buffer buffer;
        while (true) {
            co_await socket.async_read(buffer, use_awaitable);
            session->Send(beast::buffers_to_string(buffer.data()));
            buffer.clear();
        }
    }

private:
    void Post(std::string text) {
        asio::post(socket.get_executor(),
                   [self = shared_from_this(), text = std::move(text)]() mutable { self->Queue(std::move(text)); });
    }

    void Queue(std::string text) {
        // A client that does not read must not fill our memory.
        if (unsent.size() >= kMaxUnsentMessages) return socket.next_layer().close();
        if (hangingUp) return;
        unsent.push_back(std::move(text));
        if (unsent.size() == 1) WriteNext();
    }

    void WriteNext() {
        socket.async_write(asio::buffer(unsent.front()), [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return;
            self->unsent.pop_front();
            if (!self->unsent.empty()) return self->WriteNext();
            if (self->hangingUp) self->Close();
        });
    }

    /// The account or the device is gone: the socket closes once the message that says why is out.
    void HangUp() {
        hangingUp = true;
        if (unsent.empty()) Close();
    }

    void Close() {
        socket.async_close(websocket::close_code::policy_error,
                           [self = shared_from_this()](beast::error_code) { self->socket.next_layer().close(); });
    }

    websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> socket;
    std::list<std::string> unsent;
    bool hangingUp = false;
};

Request ToRequest(HttpRequest& message, const std::string& address) {
    return {.method = message.method_string(),
            .path = message.target(),
            .authorization = message[http::field::authorization],
            .clientKey = message["X-Client-Key"],
            .body = std::move(message.body()),
            .requestId = message["X-Request-Id"],
            .letter = message["X-Request-Letter"],
            .address = address,
            .forwardedFor = message["X-Forwarded-For"]};
}

asio::awaitable<void> Answer(beast::tcp_stream& stream, Response response, bool keepAlive) {
    http::response<http::string_body> message;
    message.result(response.status);
    message.set(http::field::content_type, response.contentType);
    if (!response.ledgerEntry.empty()) message.set("X-Ledger-Entry", response.ledgerEntry);
    message.keep_alive(keepAlive);
    message.body() = std::move(response.body);
    message.prepare_payload();
    stream.expires_after(kTransferPatience);
    co_await http::async_write(stream, message, use_awaitable);
}

asio::awaitable<void> RefuseUnreadable(beast::tcp_stream& stream, beast::error_code error) {
    const bool isHttpError = error.category() == make_error_code(http::error::bad_method).category();
    if (!isHttpError || error == http::error::end_of_stream) co_return;
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    const http::status status = tooLarge ? http::status::payload_too_large : http::status::bad_request;
    co_await Answer(stream, ErrorResponse(static_cast<int>(status), "request", error.message()), false);

    // Closing with unread input would reset the connection, and the client would never see the answer.
    stream.socket().shutdown(tcp::socket::shutdown_send);
    stream.expires_after(kLingerPatience);
    std::vector<char> discarded(kDiscardBytes);
    while (true) co_await stream.async_read_some(asio::buffer(discarded), use_awaitable);
}

/// Ends with an exception when the client goes away.
asio::awaitable<void> ServeClient(Gateway& gateway, beast::tcp_stream stream) {
    stream.socket().set_option(tcp::no_delay(true));
    beast::error_code gone;
    const std::string address = stream.socket().remote_endpoint(gone).address().to_string();
    beast::flat_buffer buffer;
    buffer.reserve(kReadRoom);
    for (bool keepAlive = true; keepAlive;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(kMaxRequestBytes);
        stream.expires_after(kTransferPatience);
        beast::error_code error;
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        if (error) co_return co_await RefuseUnreadable(stream, error);

        HttpRequest message = parser.release();
        if (websocket::is_upgrade(message) && message.target() == "/realtime" &&
            gateway.KnowsClient(message["X-Client-Key"])) {
            // A realtime client may stay for days, and reads into buffers of its own.
            buffer.clear();
            buffer.shrink_to_fit();
            const auto socket = std::make_shared<RealtimeSocket>(std::move(stream));
            co_return co_await socket->Serve(gateway, std::move(message));
        }
        keepAlive = message.keep_alive();
        co_await Answer(stream, gateway.Handle(ToRequest(message, address)), keepAlive);
    }
}

/// One thread and its own event loop. All of a client's connection lives on one worker, so nothing about it is
/// handed between threads. A request's database work blocks its worker, and with it that worker's other clients, for
/// as long as the database takes.
struct Worker {
    // Outlives the loop, whose end drops the clients still counted on it.
    std::atomic<int> clients = 0;
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(context);
};

/// Takes a client off its worker's count when its connection ends. The acceptor counts it, so that a burst of new
/// clients is spread before any of them has started.
class Leaving {
public:
    explicit Leaving(std::atomic<int>& clients) : clients(clients) {}
    ~Leaving() { --clients; }
    Leaving(const Leaving&) = delete;
    Leaving& operator=(const Leaving&) = delete;

private:
    std::atomic<int>& clients;
};

asio::awaitable<void> ServeCounted(Gateway& gateway, beast::tcp_stream stream, std::atomic<int>& clients) {
    const Leaving leaving(clients);
    co_await ServeClient(gateway, std::move(stream));
}

/// Each new client goes to the worker that serves the fewest.
asio::awaitable<void> AcceptClients(Gateway& gateway, tcp::acceptor& acceptor, std::deque<Worker>& workers) {
    asio::steady_timer pause(acceptor.get_executor());
    while (true) {
        Worker& worker = *std::ranges::min_element(workers, {}, [](const Worker& w) { return w.clients.load(); });
        beast::error_code error;
        tcp::socket socket = co_await acceptor.async_accept(worker.context, asio::redirect_error(use_awaitable, error));
        if (error) {
            // Most likely out of descriptors, which only time mends.
            pause.expires_after(kAcceptPause);
            co_await pause.async_wait(use_awaitable);
        } else {
            ++worker.clients;
            asio::co_spawn(worker.context, ServeCounted(gateway, beast::tcp_stream(std::move(socket)), worker.clients),
                           asio::detached);
        }
    }
}

}  // namespace

struct HttpServer::State {
    Gateway& gateway;
    // Outlive the accepting loop, whose unfinished accepts name them.
    std::deque<Worker> workers;
    std::mutex stopping;
    // Accepting has an event loop of its own, so that no worker's database wait holds new clients back.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::signal_set signals{context, SIGINT, SIGTERM};
};

HttpServer::HttpServer(Gateway& gateway, const std::string& address, uint16_t port, bool sharePort)
    : state(new State{.gateway = gateway}) {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    tcp::acceptor& acceptor = state->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    if (sharePort) acceptor.set_option(asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>(true));
    acceptor.bind(endpoint);
    acceptor.listen();
}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const {
    const tcp::endpoint endpoint = state->acceptor.local_endpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("http://{}:{}", endpoint.address().is_v6() ? "[" + host + "]" : host, endpoint.port());
}

void HttpServer::Run(int workers) {
    std::vector<std::jthread> threads;
    {
        const std::lock_guard lock(state->stopping);
        for (int i = 0; i < workers; ++i) {
            Worker& worker = state->workers.emplace_back();
            threads.emplace_back([&worker] { worker.context.run(); });
        }
    }
    state->signals.async_wait([this](beast::error_code, int) { Stop(); });
    asio::co_spawn(state->context, AcceptClients(state->gateway, state->acceptor, state->workers), asio::detached);
    threads.emplace_back([this] { state->context.run(); });
    while (!state->context.stopped()) state->gateway.PumpRealtime(kPumpPatience);
    // The workers too, had a stop come before they were there.
    Stop();
}

void HttpServer::Stop() {
    const std::lock_guard lock(state->stopping);
    state->context.stop();
    for (Worker& worker : state->workers) worker.context.stop();
}

}  // namespace server
