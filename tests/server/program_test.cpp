// The server as a program: real sockets, and one local server for several games.

#include <fcntl.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>

#include "server/database/process.h"
#include "tests/server/backend.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

/// A running tollbrisk-server, and a client of the URL that it prints.
class Program {
public:
    explicit Program(std::vector<std::string> words) {
        int ends[2];
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        output = server::Descriptor(ends[0]);
        words.insert(words.begin(), server::ThisProgram().parent_path() / "tollbrisk-server");
        child = server::Spawn({.words = words, .descriptors = {{STDOUT_FILENO, server::Descriptor(ends[1]).Number()}}});
        url = ReadLine();
    }

    std::string ReadLine() {
        std::string line;
        for (char c; read(output.Number(), &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    int End(int signal) {
        kill(child, signal);
        return server::Wait(child);
    }

    tcp::socket Connect() {
        tcp::socket socket(context);
        socket.connect(
            {asio::ip::address_v4::loopback(), static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))});
        return socket;
    }

    Reply Post(const std::string& path, const Json& body, const std::string& token = "") {
        http::request<http::string_body> request(http::verb::post, path, 11, body.dump());
        if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
        request.prepare_payload();
        tcp::socket socket = Connect();
        http::write(socket, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return {static_cast<int>(response.result_int()), Json::parse(response.body())};
    }

    std::string url;

private:
    asio::io_context context;
    server::Descriptor output;
    pid_t child = 0;
};

TEST(Program, ServesHttpAndWebSocket) {
    const harness::TestDatabase database(harness::Template::Bare);
    Program program({"serve", "--database", database.Url(), "--listen", "127.0.0.1:0"});
    const Json session = program.Post("/auth/sign-up", Backend::Credentials("ann")).Value();
    EXPECT_EQ(program.Post("/auth/sign-up", std::string(2 * server::kMaxRequestBytes, 'x')).status, 413);

    beast::websocket::stream<tcp::socket, false> socket(program.Connect());
    socket.handshake("localhost", "/realtime");
    const auto hear = [&socket] {
        beast::flat_buffer buffer;
        socket.read(buffer);
        return Json::parse(beast::buffers_to_string(buffer.data()));
    };
    socket.write(asio::buffer(Json({{"type", "auth"}, {"token", session["access_token"]}}).dump()));
    socket.write(asio::buffer(Json({{"type", "subscribe"}, {"channel", "c"}, {"table", "user_messages"}}).dump()));
    ASSERT_EQ(hear()["type"], "subscribed");

    const Json row = {{"sender_id", session["user"]["id"]}, {"receiver_id", session["user"]["id"]}};
    const Reply stored = program.Post("/table/user_messages/insert", {{"row", row}}, session["access_token"]);
    ASSERT_TRUE(stored.Ok()) << stored;
    EXPECT_EQ(hear()["row"], stored.body.at(0));
    EXPECT_EQ(program.End(SIGTERM), 0);
}

TEST(Program, GamesShareALocalServerThatStopsWithTheLastAndKeepsItsData) {
    const TemporaryFolder folder;
    const auto host = [&folder](const std::string& script) {
        return std::vector<std::string>{"host", "--data", folder.Path(), "--", "sh", "-c", script};
    };
    Program first(host("exec sleep 600"));
    Program second(host("echo $TOLLBRISK_SERVER; exec sleep 600"));
    EXPECT_EQ(second.ReadLine(), first.url);
    first.End(SIGKILL);
    EXPECT_TRUE(second.Post("/auth/sign-up", Backend::Credentials("ann")).Ok());
    second.End(SIGKILL);
    ASSERT_TRUE(server::FileLock(folder.Path() / "server.lock")
                    .TryLock(server::FileLock::Mode::Exclusive, std::chrono::minutes(1)));

    Program third(host("echo $$; exec sleep 600"));
    EXPECT_TRUE(third.Post("/auth/sign-in", Backend::Credentials("ann")).Ok());
    kill(std::stoi(third.ReadLine()), SIGTERM);
    EXPECT_EQ(third.End(0), 128 + SIGTERM);
    EXPECT_FALSE(exists(folder.Path() / "database/cluster/postmaster.pid"));
}

}  // namespace
}  // namespace tests
