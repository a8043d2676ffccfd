#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "app/shell/http_transport.h"
#include "engine/clock.h"
#include "engine/completion.h"

namespace {

/// A server of plain HTTP that notes each connection and each request, and answers a request with its own body. It
/// holds back the answer to a body of "hold" until another request has come.
class Server {
public:
    struct Heard {
        int connection;
        std::string method;
        std::string body;
    };

    Server() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                const int number = static_cast<int>(open.size()) + 1;
                open.push_back(true);
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, number] { Read(*socket, number); });
                QObject::connect(socket, &QTcpSocket::disconnected, [this, number] { open[number - 1] = false; });
            }
        });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }

    /// Whether each connection made, in order, is still open.
    std::vector<bool> open;
    std::vector<Heard> heard;

private:
    void Read(QTcpSocket& socket, int connection) {
        std::string& unread = unreadOf[&socket];
        unread += socket.readAll().toStdString();
        for (size_t end; (end = unread.find("\r\n\r\n")) != std::string::npos;) {
            const std::string head = unread.substr(0, end);
            const size_t length = head.find("Content-Length: ");
            const size_t size = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
            if (unread.size() < end + 4 + size) return;
            const std::string body = unread.substr(end + 4, size);
            unread.erase(0, end + 4 + size);
            heard.push_back({connection, head.substr(0, head.find(' ')), body});
            if (body == "hold") {
                held = &socket;
                continue;
            }
            Answer(socket, body);
            if (held) Answer(*std::exchange(held, nullptr), "hold");
        }
    }

    static void Answer(QTcpSocket& socket, const std::string& body) {
        socket.write(QByteArray::fromStdString("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                               "\r\nConnection: keep-alive\r\n\r\n" + body));
    }

    QTcpServer server;
    std::map<QTcpSocket*, std::string> unreadOf;
    QTcpSocket* held = nullptr;
};

class HttpTransportTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int count = 1;
        static char name[] = "kit_tests";
        static char* arguments[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(count, arguments);
    }
    static void TearDownTestSuite() { application.reset(); }

    /// Sends the request, and keeps its answer's body in `answers` in the order in which the answers come.
    void Send(std::string method, std::string body) {
        tasks.Start(
            Keep(transport.Send({std::move(method), server.Url() + "/function/f", {}, std::move(body)}), answers));
    }

    /// Runs the network and the tasks until the condition holds, or for as long as given.
    void RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        for (const auto end = std::chrono::steady_clock::now() + patience;
             !done() && std::chrono::steady_clock::now() < end;) {
            QCoreApplication::processEvents();
            clock.Advance(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void AwaitAnswers(size_t count) {
        RunUntil([&] { return answers.size() >= count; });
    }
    void Pass(std::chrono::milliseconds length) {
        RunUntil([] { return false; }, length);
    }

    static engine::Task<> Keep(engine::Task<engine::HttpResponse> sending, std::vector<std::string>& answers) {
        answers.push_back((co_await sending).body);
    }

    static inline std::unique_ptr<QCoreApplication> application;
    Server server;
    app::HttpTransport transport{"http://127.0.0.1"};
    engine::Clock clock{[](std::string_view failure) { ADD_FAILURE() << failure; }};
    std::vector<std::string> answers;
    engine::TaskGroup tasks{clock};
};

// A game keeps one connection to its server, though what comes while a call is on its way, a call or a file, does not
// wait for it.
TEST_F(HttpTransportTest, WhatComesWhileACallIsOnItsWayGoesAtOnceOverAConnectionThatIsNotKept) {
    for (const char* method : {"POST", "GET"}) {
        SCOPED_TRACE(method);
        answers.clear();
        Send("POST", "hold");
        RunUntil([&] { return !server.heard.empty() && server.heard.back().body == "hold"; });
        Send(method, method == std::string("GET") ? "" : "beside");
        // Neither would be answered, had the second waited for the first.
        AwaitAnswers(2);
        EXPECT_THAT(answers, testing::UnorderedElementsAre(method == std::string("GET") ? "" : "beside", "hold"));
        ASSERT_GE(server.open.size(), 2u);
        const int kept = server.heard.front().connection;

        Pass(std::chrono::seconds(4));
        EXPECT_EQ(std::ranges::count(server.open, true), 1);
        EXPECT_TRUE(server.open[kept - 1]);
        Send("POST", "later");
        AwaitAnswers(3);
        EXPECT_EQ(server.heard.back().connection, kept);
    }
}

}  // namespace
