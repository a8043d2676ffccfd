/*
 * Parses the command line and runs one of three subcommands: serve, seed or host. They share one
 * Options, which the work after parsing reads. Both serve and seed open and migrate a Database
 * first; serve then builds the gateway and the HTTP server on it and blocks until stopped, while
 * host goes to Host, which may start this program again as a hosted server. The server's URL goes
 * to stdout and diagnostics to stderr, and an exception that reaches main ends the program with
 * status 1.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ranges>
#include <thread>

#include "server/database/cluster.h"
#include "server/database/process.h"
#include "server/database/setup.h"
#include "server/program/hosting.h"
#include "server/program/http_server.h"

namespace server {
namespace {

struct Options {
    std::string data;
    std::string database;
    std::string replica;
    std::string listen = "127.0.0.1:8470";
    std::string clientKey;
    std::string testStoreKey;
    std::vector<std::string> trustedProxies;
    IdentityOptions identity;
    int workers = MachineWorkers();
    bool sharePort = false;
    bool local = false;
    bool hosted = false;
    std::vector<std::string> command;
};

/// The migrated database that the options name: a private cluster, or somebody else's PostgreSQL.
class Database {
public:
    // With a data folder, the URL of its private cluster replaces the one from the options. The
    // cluster lives as long as this object, so that URL must not be used after it.
    explicit Database(const Options& options) : url(options.database) {
        if (!options.data.empty()) {
            url = cluster.emplace(std::filesystem::path(options.data) / "database", Cluster::Keeping::Durable).Url();
        }
        Migrate(url, ShareFolder());
    }

    const std::string& Url() const { return url; }

private:
    std::optional<Cluster> cluster;
    std::string url;
};

std::pair<std::string, uint16_t> AddressAndPort(const std::string& listen) {
    // The last colon parts address and port, since an IPv6 address has colons too: "[::1]:8470"
    // gives "::1" and 8470, the brackets being stripped because make_address takes none.
    const size_t colon = listen.rfind(':');
    uint16_t port = 0;
    if (colon == std::string::npos || !CLI::detail::lexical_cast(listen.substr(colon + 1), port)) {
        throw std::runtime_error("--listen takes ADDRESS:PORT");
    }
    std::string address = listen.substr(0, colon);
    std::erase_if(address, [](char c) { return c == '[' || c == ']'; });
    return {address, port};
}

/// Test identities vouch for any address, so a server that issues them answers this machine alone.
void RequireLoopback(const std::string& address) {
    boost::system::error_code error;
    const auto parsed = boost::asio::ip::make_address(address, error);
    if (address != "localhost" && (error || !parsed.is_loopback())) {
        throw std::runtime_error("--local listens on a loopback address only");
    }
}

/// A local server checks the receipts of the desktop's test store with the key that the game's settings give it.
std::string LocalTestStoreKey() {
    const auto settings = nlohmann::json::parse(ReadFile(ShareFolder() / "package" / "settings.json"));
    return settings.value("testStoreKey", "");
}

ReceiptChecks ReceiptChecksFor(const Options& options) {
    // A key given in the options wins; the package's settings are read only for a local server
    // without one.
    const std::string key = options.testStoreKey.empty() && options.local ? LocalTestStoreKey() : options.testStoreKey;
    ReceiptChecks checks;
    if (!key.empty()) checks.emplace(kTestStoreChannel, std::make_shared<SignedReceipts>(key));
    // The operator learns at the start what a paid pack needs here, as nothing else says it.
    if (checks.empty()) {
        fmt::print(stderr, "no store channel's receipts can be checked: marathon packs count nothing\n");
    } else {
        fmt::print(stderr, "receipts are checked for the store channels: {}\n",
                   fmt::join(std::views::keys(checks), ", "));
    }
    return checks;
}

constexpr std::chrono::hours kCalendarInterval(1);

/// A local server has no operator to roll the calendar of leagues and events forward every hour, so it does so itself.
std::jthread RollCalendar(const std::string& url) {
    // The URL is copied because the thread outlives this call. The first roll comes after an hour,
    // as Serve has just seeded the database when it starts this.
    return std::jthread([url](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The predicate is never true, so the wait returns false after an hour and on a stop
        // request alike; only the second test tells them apart. Destroying the jthread requests
        // the stop and wakes the wait at once.
        while (!wake.wait_for(lock, stop, kCalendarInterval, [] { return false; }) && !stop.stop_requested()) {
            try {
                Seed(url, ShareFolder(), Rivals::With);
            } catch (const std::exception& error) {
                fmt::print(stderr, "the calendar was not rolled forward: {}\n", error.what());
            }
        }
    });
}

/// Every realtime client holds a socket.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server runs on with the limit it had.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Locals are destroyed in reverse, and the order here relies on it: the doorman's thread is joined
// before the HTTP server that it stops goes away, and the database closes before hosted gives up
// its locks, so that a successor cannot open the same data folder too early.
void Serve(const Options& options) {
    const auto [address, port] = AddressAndPort(options.listen);
    if (options.local) RequireLoopback(address);
    std::optional<HostedServer> hosted;
    if (options.hosted) hosted.emplace(options.data);
    const Database database(options);
    std::jthread calendar;
    if (options.local) {
        Seed(database.Url(), ShareFolder(), Rivals::With);
        calendar = RollCalendar(database.Url());
    }

    RaiseOpenFileLimit();
    IdentityOptions identity = options.identity;
    identity.standInIssuer = options.local;
    Gateway gateway({.database = database.Url(),
                     .replica = options.replica,
                     .clientKey = options.clientKey,
                     .identity = identity,
                     .trustedProxies = options.trustedProxies,
                     .receiptChecks = ReceiptChecksFor(options)});
    HttpServer http(gateway, address, port, options.sharePort);
    fmt::print("{}\n", http.Url());
    std::fflush(stdout);
    std::jthread doorman;
    // The server has been listening since its constructor, so a game that reads the URL now can
    // connect before Run begins.
    if (hosted) doorman = hosted->Open(http.Url(), [&http] { http.Stop(); });
    http.Run(options.workers);
}

void AddDatabaseOptions(CLI::App& command, Options& options) {
    CLI::App* where = command.add_option_group("database")->require_option(1);
    where->add_option("--data", options.data, "Folder of a private PostgreSQL, made if missing");
    where->add_option("--database", options.database, "URL of any other PostgreSQL");
    command.add_flag("--local", options.local,
                     "For playing on this machine: seed rivals too, and issue test identities");
}

int Main(int argc, char** argv) {
    // Declared before the app, which keeps references to its fields and writes them while parsing.
    Options options;
    CLI::App app("The backend of Tollbrisk");
    app.require_subcommand(1);

    CLI::App* serve = app.add_subcommand("serve", "Migrate the database and run the gateway");
    AddDatabaseOptions(*serve, options);
    serve->add_option("--replica", options.replica, "URL of a streaming replica of the database, for reads of boards");
    serve->add_option("--listen", options.listen, "ADDRESS:PORT; port 0 takes a free one")->capture_default_str();
    serve->add_option("--client-key", options.clientKey, "The key that games must send")
        ->envname("TOLLBRISK_CLIENT_KEY");
    serve
        ->add_option("--test-store-key", options.testStoreKey,
                     "The key that the desktop's test store signs receipts with; --local takes the game's own")
        ->envname("TOLLBRISK_TEST_STORE_KEY");
    serve->add_option("--id-token-keys", options.identity.keyFile, "PEM file with the sign-in provider's keys")
        ->check(CLI::ExistingFile);
    serve->add_option("--id-token-issuer", options.identity.issuer, "Who issues ID tokens")->capture_default_str();
    serve->add_option("--id-token-audience", options.identity.audience, "The games' web client id")
        ->capture_default_str();
    serve->add_option("--trusted-proxy", options.trustedProxies,
                      "Address of a proxy whose X-Forwarded-For names the client; may be given again");
    // Zero is refused because each new client is handed to one of the workers.
    serve->add_option("--workers", options.workers, "Requests handled at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    serve->add_flag("--share-port", options.sharePort,
                    "Let other gateways that are given this flag listen on the same port, to share its clients");
    // The empty group hides the flag from the help; StartServer passes it to the server that it
    // spawns.
    serve->add_flag("--hosted", options.hosted)->group("");

    CLI::App* seed = app.add_subcommand("seed", "Migrate the database and load the content and the files");
    AddDatabaseOptions(*seed, options);

    CLI::App* host = app.add_subcommand("host", "Run a command with a local server, named in TOLLBRISK_SERVER");
    host->add_option("--data", options.data, "The server's folder; commands with the same one share it")->required();
    host->add_option("command", options.command, "After --: the command and its arguments")->required();

    // Help and bad arguments return from Main here, with the exit code that CLI11 chooses.
    CLI11_PARSE(app, argc, argv);
    if (*host) return Host(std::filesystem::absolute(options.data), options.command);
    // The temporary Database lives to the end of the statement, so a private cluster is still
    // running while Seed works.
    if (*seed) Seed(Database(options).Url(), ShareFolder(), options.local ? Rivals::With : Rivals::Without);
    if (*serve) Serve(options);
    return 0;
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    try {
        return server::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tollbrisk-server: {}\n", error.what());
        return 1;
    }
}
