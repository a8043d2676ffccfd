#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/files.h"
#include "game/core/save/main_save_data.h"
#include "server/database/cluster.h"
#include "server/database/connection.h"
#include "server/gateway/catalogue.h"
#include "server/gateway/gateway.h"
#include "server/gateway/statements.h"
#include "server/gateway/store.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/cores.h"
#include "tools/bench/pgbench.h"
#include "tools/bench/waits.h"
#include "tools/harness/server_program.h"

namespace bench {
namespace {

using nlohmann::json;

constexpr int connections = 32;
// The two loads take turns, a few times each, so that both meet the same moods of the disk and of the machine.
constexpr std::chrono::seconds loadLength(3);
constexpr int loadRounds = 4;
/// How often the database's connections are looked at during a load.
constexpr std::chrono::milliseconds waitSampling(50);
/// How often the threads' counts of time are read: a thread that ends during a load, as pgbench's connections do at
/// its end, loses what it did after the last reading.
constexpr std::chrono::milliseconds coreSampling(100);

struct Account {
    std::string id;
    std::string token;
};

/// What a load did, over its rounds.
struct Load {
    double rate = 0;
    Waits waits;
    CoreTally cores;
};

/// Two gateways with a connection for each client, pgbench's clients and the bench's own connections are more than
/// PostgreSQL allows by default. A start after a stop as a crash costs nothing on an empty cluster.
bool MakeRoom(server::Cluster& cluster) {
    server::Connection(cluster.Url()).RunScript("alter system set max_connections = 200");
    cluster.Crash();
    cluster.Start();
    return true;
}

/// A gateway on a database that really flushes to disk.
class Backend {
public:
    ~Backend() {
        gateway.reset();
        cluster.reset();
        remove_all(folder);
    }

    Account SignUp(int number) const {
        const json credentials{{"email", fmt::format("{}@bench.invalid", number)}, {"password", std::string(32, 'p')}};
        const json session =
            json::parse(harness::GatewayConnection(Url()).Post("/auth/sign-up", credentials.dump()).body);
        return {session.at("user").at("id"), session.at("access_token")};
    }

    void FillBoard(const std::string& board, int players) {
        database.RunScript(fmt::format(
            "insert into leaderboard_scores (leaderboard_id, user_id, score, user_data) select '{}', 'p' || n, "
            "(random() * random() * 1e7)::bigint, repeat('x', 80) from generate_series(1, {}) n",
            board, players));
        database.RunScript("vacuum analyze");
    }

    /// The mean time of a query that runs as the given user.
    double TimeOf(const std::string& user, const std::string& query, int times) {
        database.Run({"select set_config('app.user_id', $1, false)", {user}});
        database.Run({query});
        return SecondsOf([&] {
                   for (int turn = 0; turn < times; ++turn) database.Run({query});
               }) /
               times;
    }

    const std::string& Url() const { return gateway->url; }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tollbrisk-bench-{}", getpid());
    std::optional<server::Cluster> cluster{std::in_place, folder / "database", server::Cluster::Keeping::Durable};
    const bool roomy = MakeRoom(*cluster);
    std::optional<harness::ServerProgram> gateway{
        std::in_place,
        std::vector<std::string>{"serve", "--database", cluster->Url(), "--listen", "127.0.0.1:0", "--workers", "32"}};
    server::Connection database{cluster->Url()};
};

/// A client's way to its gateway: it sends a request and tells the status of the answer.
using Send = std::function<int(const std::string& path, const std::string& body, const std::string& token,
                               const std::string& requestId, const std::string& letter)>;

/// Gives each client its own way to the gateway.
using Connect = std::function<Send()>;

Connect OverHttp(const Backend& backend) {
    return [&backend] {
        auto connection = std::make_shared<harness::GatewayConnection>(backend.Url());
        return [connection](const std::string& path, const std::string& body, const std::string& token,
                            const std::string& requestId, const std::string& letter) {
            std::vector<std::pair<std::string, std::string>> headers;
            if (!requestId.empty()) headers = {{"X-Request-Id", requestId}, {"X-Request-Letter", letter}};
            return connection->Post(path, body, token, headers).status;
        };
    };
}

/// The gateway's own work and the database's, with no HTTP and no loopback on the way: requests are handed to a gateway
/// in this process.
Connect InProcess(server::Gateway& gateway) {
    return [&gateway] {
        return [&gateway](const std::string& path, const std::string& body, const std::string& token,
                          const std::string& requestId, const std::string& letter) {
            return gateway
                .Handle({.method = "POST",
                         .path = path,
                         .authorization = "Bearer " + token,
                         .body = body,
                         .requestId = requestId,
                         .letter = letter,
                         .address = "127.0.0.1"})
                .status;
        };
    };
}

// The game's main writes as it sends them: a score with its request id, as a letter of its outbox, and a save.
constexpr std::string_view kScorePath = "/function/submit_score";
constexpr std::string_view kSavePath = "/table/user_saves/upsert";

json ScoreOf(const std::string& userId) {
    return {{"p_leaderboard_id", "topStar1"}, {"p_score", 7},        {"p_score_time", ""},
            {"p_update_type", "sum"},         {"p_user_data", "{}"}, {"p_user_id", userId}};
}

json SaveOf(const std::string& userId, const std::string& save) {
    return {{"row", {{"user_id", userId}, {"json_data_2", save}}}};
}

const std::string kScoreLetter = json{{"kind", "score"}, {"lane", "topStar1"}, {"note", json()}}.dump();

double GatewayRate(const Connect& connect, const std::vector<Account>& accounts, const std::string& save) {
    static std::atomic<int64_t> sent = 0;
    std::atomic<int64_t> done = 0;
    const auto end = std::chrono::steady_clock::now() + loadLength;
    const auto load = [&](const Account& account) {
        const std::string score = ScoreOf(account.id).dump();
        const std::string row = SaveOf(account.id, save).dump();
        const Send send = connect();
        while (std::chrono::steady_clock::now() < end) {
            const std::string id = fmt::format("bench-{}", ++sent);
            done += send(std::string(kScorePath), score, account.token, id, kScoreLetter) == 200;
            done += send(std::string(kSavePath), row, account.token, "", "") == 200;
        }
    };
    {
        std::vector<std::jthread> clients;
        for (const Account& account : accounts) clients.emplace_back(load, std::cref(account));
    }
    return static_cast<double>(done) / loadLength.count();
}

/// A statement's SQL with each of its parameters given as `given` tells for its number and value.
std::string WithValues(const server::Statement& statement,
                       const std::function<std::string(size_t number, const std::string& value)>& given) {
    std::string sql = statement.sql;
    // From the last, so that $1 is not taken for the start of $12.
    for (size_t number = statement.parameters.size(); number > 0; --number) {
        const std::string parameter = fmt::format("${}", number);
        const std::string value = given(number, statement.parameters[number - 1]);
        for (size_t at = sql.find(parameter); at != std::string::npos; at = sql.find(parameter, at + value.size())) {
            sql.replace(at, parameter.size(), value);
        }
    }
    return sql;
}

/// Writes pgbench's script of the two writes as the gateway's store sends them, each in its one transaction, for each
/// of pgbench's clients: the database's share of the gateway's requests, without the gateway. Gives the definitions of
/// pgbench's variables that hold the statements' values, all but the caller's id and the request's, which are each
/// client's and each turn's own, and an empty one, which pgbench's variables cannot hold.
std::vector<std::string> WriteGatewaysStatements(const std::string& url, const std::filesystem::path& script,
                                                 const std::string& save) {
    // Stand for the client's account and for a request id of its own at each turn.
    const std::string caller = "bench-caller";
    const std::string requestId = "bench-request";
    server::Store store(url, nullptr, "", std::chrono::milliseconds(0));
    server::Catalogue catalogue(store);
    const std::string score = ScoreOf(caller).dump();
    const server::Store::Once once{
        .requestId = requestId,
        .fingerprint = fmt::format("POST {}\n{}", kScorePath, score),
        .letter = server::Store::Letter{.kind = "score",
                                        .letter = json{{"lane", "topStar1"}, {"note", json()}}.dump(),
                                        .path = std::string(kScorePath),
                                        .body = score}};
    const server::Carried scored = server::CallStatement(*catalogue.FunctionNamed("submit_score"), json::parse(score));
    const server::Carried saved = server::UpsertStatement(*catalogue.TableNamed("user_saves"), SaveOf(caller, save));
    const std::vector<server::Statement> transactions[] = {store.StatementsOf({.id = caller}, scored, "{}", &once),
                                                           store.StatementsOf({.id = caller}, saved, "{}", nullptr)};
    std::vector<std::string> defines;
    const auto given = [&](size_t, const std::string& value) {
        if (value == caller) return std::string(":client_id");
        if (value == requestId) return std::string(":turn");
        if (value.empty()) return std::string("''");
        defines.push_back(fmt::format("--define=v{}={}", defines.size(), value));
        return fmt::format(":v{}", defines.size() - 1);
    };
    std::string text = "\\set turn random(1, 1000000000000000)\n";
    for (const std::vector<server::Statement>& statements : transactions) {
        text += "\\startpipeline\n";
        for (const server::Statement& statement : statements) text += WithValues(statement, given) + ";\n";
        text += "\\endpipeline\n";
    }
    engine::WriteFile(script, text);
    return defines;
}

double Ratio(std::string_view unit, double upper, double lower) {
    fmt::print(stderr, "  {:.3f} over {:.3f} {}\n", upper, lower, unit);
    return upper / lower;
}

}  // namespace

void PreparePgbench(server::Connection& database, const std::filesystem::path& folder, int clients, Around around) {
    database.RunScript(
        fmt::format("insert into private.accounts (id) select n::text from generate_series(0, {}) n", clients - 1));
    if (around == Around::Nothing) {
        // The caller's id, which the function requires, is set as its argument is given.
        engine::WriteFile(
            folder / "script",
            R"(select to_json(submit_score('topStar2', 7, '', 'sum', '{}', set_config('app.user_id', :client_id::text, true)));
with answer as (insert into user_saves (user_id, json_data_2) values (:client_id, :save) on conflict (user_id)
    do update set user_id = excluded.user_id, json_data_2 = excluded.json_data_2 returning *) select json_agg(answer.*) from answer;
)");
        return;
    }
    // The gateway's own opening statement, with pgbench's variables for its parameters: the caller, and empty values
    // for the clock, the look-up and the receipt.
    const std::string open =
        WithValues(server::OpeningStatement({.id = "$1"}, "", "{}"), [](size_t number, const std::string& value) {
            return number == 1 ? std::string(":client_id::text") : fmt::format("'{}'", value);
        });
    engine::WriteFile(folder / "script", fmt::format(R"(\startpipeline
{0};
select to_json(submit_score('topStar2', 7, '', 'sum', '{{}}', :client_id));
\endpipeline
\startpipeline
{0};
with answer as (insert into user_saves (user_id, json_data_2) values (:client_id, :save) on conflict (user_id)
    do update set user_id = excluded.user_id, json_data_2 = excluded.json_data_2 returning *) select json_agg(answer.*) from answer;
\endpipeline
)",
                                                     open));
}

double PgbenchRate(const std::string& url, const std::filesystem::path& folder, const std::string& save, int clients,
                   std::chrono::seconds length, const std::string& script, const std::vector<std::string>& defines) {
    const server::Descriptor report(folder / "report", O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<std::string> words{POSTGRES_BIN "/pgbench",
                                   "--no-vacuum",
                                   "--protocol=prepared",
                                   fmt::format("--client={}", clients),
                                   "--jobs=4",
                                   fmt::format("--time={}", length.count()),
                                   "--define=save=" + save};
    words.insert(words.end(), defines.begin(), defines.end());
    words.insert(words.end(), {"--file", (folder / script).string(), url});
    server::Wait(server::Spawn({.words = std::move(words), .descriptors = {{STDOUT_FILENO, report.Number()}}}));
    const std::string text = server::ReadFile(folder / "report");
    const std::string label = "tps = ";
    if (text.find(label) == std::string::npos) throw std::runtime_error("pgbench failed: " + text);
    return 2 * std::stod(text.substr(text.find(label) + label.size()));
}

double GatewayVsPgbench() {
    Backend backend;
    // Each client here writes faster than any player: the operator lifts the limits, which are still counted.
    backend.database.RunScript(
        "update private.request_limits set per_minute = null, per_day = null, bytes_per_day = null");
    std::vector<Account> accounts;
    for (int number = 0; number < connections; ++number) accounts.push_back(backend.SignUp(number));
    const std::string save = game::MainSaveData().ToJson();
    PreparePgbench(backend.database, backend.folder, connections, Around::Nothing);
    const std::vector<std::string> defines =
        WriteGatewaysStatements(backend.cluster->Url(), backend.folder / "gateways-script", save);
    server::Gateway inProcess({.database = backend.cluster->Url()});
    // The threads of each party, whose time on a core and waiting for one tells where a transaction's time goes.
    const std::vector<CoreSampler::Holds> parties{
        OfCluster(backend.folder / "database" / "cluster"),
        [gateway = backend.gateway->Pid()](const Process& process) { return process.pid == gateway; },
        [](const Process& process) { return process.pid == getpid(); },
        [](const Process& process) { return process.command == "pgbench" && process.parent == getpid(); }};
    const std::vector<std::string> partyNames{"the database", "the gateway", "the bench's process", "pgbench"};
    Load gateway, pgbench, withoutHttp, withoutGateway;
    const auto sampled = [&](Load& measured, const auto& load) {
        const WaitSampler sampler(backend.cluster->Url(), waitSampling, measured.waits);
        CoreSampler cores(parties, coreSampling);
        const Log log = LogNow(backend.database);
        const double done = load();
        const double transactions = done * loadLength.count();
        measured.cores.Add(cores.Spent(), transactions);
        measured.waits.Logged(LogNow(backend.database) - log, transactions);
        measured.rate += done / loadRounds;
    };
    for (int round = 0; round < loadRounds; ++round) {
        sampled(gateway, [&] { return GatewayRate(OverHttp(backend), accounts, save); });
        sampled(pgbench,
                [&] { return PgbenchRate(backend.cluster->Url(), backend.folder, save, connections, loadLength); });
        sampled(withoutHttp, [&] { return GatewayRate(InProcess(inProcess), accounts, save); });
        sampled(withoutGateway, [&] {
            return PgbenchRate(backend.cluster->Url(), backend.folder, save, connections, loadLength, "gateways-script",
                               defines);
        });
    }
    // Where the rest of the way goes: the database's part of each request, and HTTP's.
    fmt::print(stderr, "  the database's busy connections through the gateway, {}\n", gateway.waits.Told());
    fmt::print(stderr, "  and under pgbench, {}\n", pgbench.waits.Told());
    fmt::print(stderr,
               "  a gateway in the bench's own process, without HTTP: {:.0f} transactions a second, {:.3f} of "
               "pgbench's; its busy connections, {}\n",
               withoutHttp.rate, withoutHttp.rate / pgbench.rate, withoutHttp.waits.Told());
    fmt::print(stderr,
               "  pgbench sending the gateway's own statements, without the gateway: {:.0f} transactions a second, "
               "{:.3f} of the bare writes'; its busy connections, {}\n",
               withoutGateway.rate, withoutGateway.rate / pgbench.rate, withoutGateway.waits.Told());
    fmt::print(stderr, "  a transaction's time on a core and waiting for one:\n");
    for (const auto& [name, load] : {std::pair<const char*, const Load&>{"through the gateway", gateway},
                                     {"the bare writes", pgbench},
                                     {"a gateway in the bench's process", withoutHttp},
                                     {"the gateway's own statements", withoutGateway}})
        fmt::print(stderr, "    {}: {}\n", name, load.cores.Told(partyNames));
    return Ratio("transactions a second", gateway.rate, pgbench.rate);
}

double RankVsCount() {
    Backend backend;
    backend.FillBoard("large", 1'000'000);
    double rank = 0, count = 0;
    constexpr int players = 20;
    for (int player = 1; player <= players; ++player) {
        const std::string user = fmt::format("p{}", player);
        rank += backend.TimeOf(user, fmt::format("select * from get_user_leaderboard_row('large', '{}')", user), 20);
        count += backend.TimeOf(
            user,
            fmt::format("select count(*) from leaderboard_scores where leaderboard_id = 'large' and score > "
                        "(select score from leaderboard_scores where leaderboard_id = 'large' and user_id = '{}')",
                        user),
            3);
    }
    return Ratio("ms", rank * 1000 / players, count * 1000 / players);
}

double Top1mVs10k() {
    Backend backend;
    backend.FillBoard("large", 1'000'000);
    backend.FillBoard("small", 10'000);
    const auto top = [&](const std::string& board) {
        const std::string leader = server::FirstValue(backend.database.Run(
            {"select user_id from leaderboard_scores where leaderboard_id = $1 order by score desc limit 1", {board}}));
        return 1000 *
               backend.TimeOf(
                   leader, fmt::format("select * from get_leaderboard_with_user('{}', '{}', 50)", board, leader), 2000);
    };
    const double large = top("large");
    return Ratio("ms", large, top("small"));
}

double SocketsHeld() {
    constexpr size_t wanted = 19'500;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    const Backend backend;
    const std::string auth = json{{"type", "auth"}, {"token", backend.SignUp(0).token}}.dump();
    const std::string subscribe = json{{"type", "subscribe"}, {"channel", "c"}, {"table", "user_messages"}}.dump();
    harness::GatewayConnection asker(backend.Url());
    std::deque<harness::GatewayConnection> sockets;
    size_t held = 0;
    try {
        for (; held < wanted; ++held) {
            harness::GatewayConnection& socket = sockets.emplace_back(backend.Url());
            socket.Upgrade();
            socket.Send(auth);
            socket.Send(subscribe);
            if (json::parse(socket.Hear()).at("type") != "subscribed") break;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "  {}\n", error.what());
    }
    return asker.Post("/function/get_server_time", "{}").status == 200 ? static_cast<double>(held) : 0;
}

}  // namespace bench
