#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "game/core/save/main_save_data.h"
#include "server/database/cluster.h"
#include "server/database/connection.h"
#include "server/gateway/gateway.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/cores.h"
#include "tools/bench/crowd.h"
#include "tools/bench/pgbench.h"
#include "tools/bench/waits.h"
#include "tools/harness/server_program.h"

namespace bench {
namespace {

using nlohmann::json;

/// How long a number of players must be held, within the limits, to count.
constexpr std::chrono::seconds kHold{60};
/// For the players of a step to settle into their stretch once all have started.
constexpr std::chrono::seconds kSettle{5};
/// The longest wait for the players of a step to start.
constexpr std::chrono::minutes kLongestStart{5};
constexpr double kLongestP99Ms = 100;
/// Each simulated player holds two connections, and each end of one is a descriptor: a crowd and a gateway serve no
/// more players than the descriptors of one process allow with room to spare.
constexpr int kPlayersPerCrowd = 6'000;
constexpr int kPlayersPerGateway = 8'000;
constexpr int kSignUpThreads = 8;
constexpr int kMostConnections = 1'000;
constexpr int kPgbenchClients = 32;
constexpr std::chrono::seconds kPgbenchLength{10};
/// How often a hold looks at what the database's connections are doing.
constexpr std::chrono::milliseconds kWaitSampling{500};

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

/// Every player holds sockets, and so do the crowds: each process may open as many files as the system lets it.
void RaiseOpenFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

struct Account {
    std::string id;
    std::string token;
};

std::pair<server::Descriptor, server::Descriptor> Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    return {server::Descriptor(ends[0]), server::Descriptor(ends[1])};
}

/// A process of simulated players, to which accounts are handed, and whose latest tallies are kept here.
class Crowd {
public:
    Crowd(const std::string& url, const std::string& source, const std::filesystem::path& mix) {
        auto [childInput, ourInput] = Pipe();
        auto [ourOutput, childOutput] = Pipe();
        input = std::move(ourInput);
        child = server::Spawn(
            {.words = {server::ThisProgram(), "crowd", url, source, mix},
             .descriptors = {{STDIN_FILENO, childInput.Number()}, {STDOUT_FILENO, childOutput.Number()}}});
        reader = std::jthread([this, output = std::move(ourOutput)] { Read(output); });
    }

    ~Crowd() {
        input = {};
        server::Wait(child);
    }

    void Join(const Account& account) {
        const std::string line = fmt::format("{} {}\n", account.id, account.token);
        if (write(input.Number(), line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("a crowd has gone");
    }

    Tallies Latest() {
        const std::lock_guard lock(mutex);
        return latest;
    }

    pid_t Pid() const { return child; }

private:
    void Read(const server::Descriptor& output) {
        std::string unread;
        char chunk[1 << 16];
        for (ssize_t got; (got = read(output.Number(), chunk, sizeof chunk)) > 0;) {
            unread.append(chunk, got);
            for (size_t end; (end = unread.find('\n')) != std::string::npos; unread.erase(0, end + 1)) {
                Tallies tallies = FromLine(unread.substr(0, end));
                const std::lock_guard lock(mutex);
                latest = std::move(tallies);
            }
        }
    }

    server::Descriptor input;
    pid_t child = 0;
    std::mutex mutex;
    Tallies latest;
    std::jthread reader;
};

/// The CPU time of a process from its fields: its own, and that of its children that have ended if asked.
double CpuSeconds(const std::vector<std::string>& fields, bool endedChildren) {
    // utime, stime, cutime and cstime are the 14th to the 17th fields; these start at the 3rd.
    constexpr size_t kUser = 11;
    if (fields.size() < kUser + 4) return 0;
    double ticks = std::stod(fields[kUser]) + std::stod(fields[kUser + 1]);
    if (endedChildren) ticks += std::stod(fields[kUser + 2]) + std::stod(fields[kUser + 3]);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessSeconds(pid_t pid) {
    return CpuSeconds(StatFields(fmt::format("/proc/{}", pid)), false);
}

/// The CPU time that the cluster's processes have used, those that have ended included, in seconds.
double DatabaseSeconds(const std::filesystem::path& cluster) {
    const pid_t postmaster = PostmasterOf(cluster);
    double seconds = 0;
    for (const Process& process : Processes()) {
        if (process.pid != postmaster && process.parent != postmaster) continue;
        seconds += CpuSeconds(StatFields(fmt::format("/proc/{}", process.pid)), process.pid == postmaster);
    }
    return seconds;
}

/// The CPU time that the whole machine has been busy, over all its cores.
double MachineBusySeconds() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    stat >> cpu;
    // user, nice, system, idle, iowait, irq, softirq, steal: all but idle and iowait is work.
    std::array<double, 8> ticks{};
    for (double& tick : ticks) stat >> tick;
    return (ticks[0] + ticks[1] + ticks[2] + ticks[5] + ticks[6] + ticks[7]) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Where the machine's CPU went, in seconds.
struct CpuSplit {
    double database = 0;
    double gateways = 0;
    double crowds = 0;
    double machine = 0;

    CpuSplit operator-(const CpuSplit& earlier) const {
        return {database - earlier.database, gateways - earlier.gateways, crowds - earlier.crowds,
                machine - earlier.machine};
    }
};

double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

/// The kinds of request that write: inserts, upserts, and whatever the game settles once under an id.
std::set<std::string> WritingKinds(const Mix& mix) {
    std::set<std::string> kinds;
    for (const Mix::Request& request : mix.requests) {
        if (request.once || request.path.ends_with("/insert") || request.path.ends_with("/upsert"))
            kinds.insert(request.path);
    }
    return kinds;
}

/// What the crowds tallied during one hold.
struct Hold {
    const std::set<std::string>* writing;
    int players = 0;
    Tallies tallies;
    double seconds = 0;
    CpuSplit cpu;
    /// The database's statements of the hold that took the most of its time.
    server::Rows statements;
    Waits waits;

    int64_t Errors() const {
        int64_t errors = 0;
        for (const auto& [kind, tally] : tallies) errors += tally.errors;
        return errors;
    }
    std::pair<std::string, double> WorstP99() const {
        std::pair<std::string, double> worst{"", 0};
        for (const auto& [kind, tally] : tallies) {
            const double p99 = tally.PercentileMs(0.99);
            if (p99 >= worst.second) worst = {kind, p99};
        }
        return worst;
    }
    int64_t Answered() const {
        int64_t count = 0;
        for (const auto& [kind, tally] : tallies) {
            if (kind != kRealtime && kind != kPrelude) count += tally.count;
        }
        return count;
    }
    double Rate(bool writes) const {
        int64_t count = 0;
        for (const auto& [kind, tally] : tallies) {
            if (kind != kRealtime && kind != kPrelude && writing->contains(kind) == writes) count += tally.count;
        }
        return static_cast<double>(count) / seconds;
    }
    bool Held() const { return Errors() == 0 && WorstP99().second <= kLongestP99Ms; }
};

/// A private cluster that flushes to disk, with gateways that share one port on loopback.
class Site {
public:
    Site(int gatewayCount, int workers) {
        // Each gateway's workers hold a connection each, more than PostgreSQL allows by default. A start after a stop
        // as a crash costs nothing on an empty cluster.
        database->RunScript(fmt::format("alter system set max_connections = {}", kMostConnections));
        // The time of each statement, to tell where the database's time goes: by default only of the statements that
        // the gateways send, which costs the database little.
        database->RunScript("alter system set shared_preload_libraries = 'pg_stat_statements'");
        database.reset();
        cluster->Crash();
        cluster->Start();
        database.emplace(cluster->Url());
        database->RunScript("create extension pg_stat_statements");
        // The content that a game reads as it starts, without the rivals of a local server: its players are the
        // simulated ones.
        const std::string program = server::ThisProgram().parent_path() / "tollbrisk-server";
        if (server::Wait(server::Spawn({.words = {program, "seed", "--database", cluster->Url()}})) != 0)
            throw std::runtime_error("the database was not seeded");
        for (int i = 0; i < gatewayCount; ++i) {
            const std::string listen = gateways.empty() ? "127.0.0.1:0" : Url().substr(Url().find("//") + 2);
            gateways.emplace_back(std::vector<std::string>{"serve", "--database", cluster->Url(), "--listen", listen,
                                                           "--workers", std::to_string(workers), "--share-port"});
        }
    }
    ~Site() {
        gateways.clear();
        database.reset();
        cluster.reset();
        remove_all(folder);
    }

    const std::string& Url() const { return gateways.front().url; }

    CpuSplit Cpu(std::deque<Crowd>& crowds) const {
        CpuSplit split{.database = DatabaseSeconds(folder / "database" / "cluster"), .machine = MachineBusySeconds()};
        for (const harness::ServerProgram& gateway : gateways) split.gateways += ProcessSeconds(gateway.Pid());
        for (const Crowd& crowd : crowds) split.crowds += ProcessSeconds(crowd.Pid());
        return split;
    }

    /// The statements that took the most of the database's time since the last call, each named by the first
    /// function or table that it names.
    server::Rows Statements() {
        server::Rows rows = database->RunScript(
            "select coalesce(substring(query from '(?:public|private)\\.(\"?\\w+\"?)'), "
            "regexp_replace(left(query, 40), '\\s+', ' ', 'g')), calls, "
            "round((total_exec_time / calls)::numeric, 3), round(total_exec_time::numeric) from pg_stat_statements "
            "where calls > 0 order by total_exec_time desc limit 16");
        database->RunScript("select pg_stat_statements_reset()");
        return rows;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tollbrisk-players-{}", getpid());
    std::optional<server::Cluster> cluster{std::in_place, folder / "database", server::Cluster::Keeping::Durable};
    std::optional<server::Connection> database{std::in_place, cluster->Url()};
    std::deque<harness::ServerProgram> gateways;
};

std::vector<Account> SignUp(const std::string& url, int first, int count) {
    std::vector<Account> accounts(count);
    std::atomic<int> next = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kSignUpThreads; ++thread) {
            threads.emplace_back([&] {
                harness::GatewayConnection connection(url);
                for (int i; (i = next++) < count;) {
                    const json credentials{{"email", fmt::format("{}@players.invalid", first + i)},
                                           {"password", std::string(32, 'p')}};
                    const server::Response answer = connection.Post("/auth/sign-up", credentials.dump());
                    if (answer.status != 200) throw std::runtime_error("a sign-up failed: " + answer.body);
                    const json session = json::parse(answer.body);
                    accounts[i] = {session.at("user").at("id"), session.at("access_token")};
                }
            });
        }
    }
    return accounts;
}

Tallies Sum(std::deque<Crowd>& crowds) {
    Tallies all;
    for (Crowd& crowd : crowds) {
        for (const auto& [kind, tally] : crowd.Latest()) all[kind].Merge(tally);
    }
    return all;
}

Tallies Since(const Tallies& now, const Tallies& earlier) {
    Tallies since;
    for (const auto& [kind, tally] : now) {
        const auto before = earlier.find(kind);
        since[kind] = before == earlier.end() ? tally : tally.Since(before->second);
    }
    return since;
}

/// The system's memory that holds written data not yet on the disk, in megabytes.
int64_t UnwrittenMegabytes() {
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);) {
        constexpr std::string_view kDirty = "Dirty:";
        if (line.starts_with(kDirty)) return std::stoll(line.substr(kDirty.size())) / 1024;
    }
    return 0;
}

/// Where the system starts to write back the data that it holds unwritten, as its settings say.
std::string WritebackThreshold() {
    const auto read = [](const char* name) {
        std::ifstream file(std::string("/proc/sys/vm/") + name);
        int64_t value = 0;
        file >> value;
        return value;
    };
    if (const int64_t bytes = read("dirty_background_bytes")) return fmt::format("{} MB", bytes >> 20);
    return fmt::format("{} % of the memory that is free or can be freed", read("dirty_background_ratio"));
}

/// What the players, the log and the system's writes did second by second during a hold, to tell a slow second from a
/// slow hold: the answers and their worst p99, the log written, the pages written whole into it (the first change of
/// each page after a checkpoint's start), its flushes and the times that a connection found no room in its buffers,
/// the data that the system holds unwritten (which it writes back in bursts that every commit's flush waits behind),
/// and the checkpointer's state.
class Timeline {
public:
    Timeline(server::Connection& database, Tallies start) : last(std::move(start)), mark(Read(database)) {}

    void Sample(server::Connection& database, const Tallies& now) {
        if (Clock::now() < at + std::chrono::seconds(1)) return;
        at = Clock::now();
        const Tallies since = Since(now, last);
        last = now;
        const Mark next = Read(database);
        std::pair<std::string, double> worst{"", 0};
        int64_t answers = 0;
        for (const auto& [kind, tally] : since) {
            if (kind == kRealtime || kind == kPrelude || tally.count == 0) continue;
            answers += tally.count;
            if (tally.PercentileMs(0.99) >= worst.second) worst = {kind, tally.PercentileMs(0.99)};
        }
        seconds.push_back(fmt::format(
            "{:%T}: {} answers, worst p99 {:.1f} ms ({}); log {:.1f} MB, {} whole pages, {} flushes, {} without room; "
            "{} MB unwritten; checkpointer {}",
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), answers, worst.second,
            worst.first, static_cast<double>(next.bytes - mark.bytes) / (1 << 20), next.pages - mark.pages,
            next.flushes - mark.flushes, next.full - mark.full, UnwrittenMegabytes(), next.checkpointer));
        logBytes += next.bytes - mark.bytes;
        wholePages += next.pages - mark.pages;
        answered += answers;
        mark = next;
    }

    void Tell() const {
        fmt::print(stderr, "    the log: {:.0f} bytes and {:.2f} whole pages a request\n",
                   static_cast<double>(logBytes) / std::max<int64_t>(answered, 1),
                   static_cast<double>(wholePages) / std::max<int64_t>(answered, 1));
        if (!std::getenv("TOLLBRISK_BENCH_KINDS")) return;
        fmt::print(stderr, "    second by second:\n");
        for (const std::string& second : seconds) fmt::print(stderr, "      {}\n", second);
    }

private:
    using Clock = std::chrono::steady_clock;

    /// The log's counters since the cluster started, and what the checkpointer does now.
    struct Mark {
        int64_t bytes = 0;
        int64_t pages = 0;
        int64_t flushes = 0;
        int64_t full = 0;
        std::string checkpointer;
    };

    static Mark Read(server::Connection& database) {
        const server::Rows rows = database.RunScript(
            "select wal_bytes::bigint, wal_fpi, wal_sync, wal_buffers_full, (select coalesce(wait_event, 'working') "
            "from pg_stat_activity where backend_type = 'checkpointer') from pg_stat_wal");
        const std::vector<std::string>& row = rows.at(0);
        return {std::stoll(row.at(0)), std::stoll(row.at(1)), std::stoll(row.at(2)), std::stoll(row.at(3)), row.at(4)};
    }

    Tallies last;
    Mark mark;
    Clock::time_point at = Clock::now();
    std::vector<std::string> seconds;
    int64_t logBytes = 0;
    int64_t wholePages = 0;
    int64_t answered = 0;
};

void Tell(const Hold& hold) {
    if (std::getenv("TOLLBRISK_BENCH_KINDS")) {
        for (const auto& [kind, tally] : hold.tallies) {
            if (tally.count + tally.errors == 0) continue;
            fmt::print(stderr, "    {}: {} answers, {} errors, p50 {:.1f} ms, p99 {:.1f} ms\n", kind, tally.count,
                       tally.errors, tally.PercentileMs(0.5), tally.PercentileMs(0.99));
        }
        fmt::print(stderr, "    the database's statements (calls, mean ms, all ms):\n");
        for (const auto& row : hold.statements)
            fmt::print(stderr, "      {}: {}, {}, {}\n", row[0], row[1], row[2], row[3]);
    }
    const auto [kind, p99] = hold.WorstP99();
    const double cores = hold.seconds;
    fmt::print(stderr,
               "  {} players: worst p99 {:.1f} ms ({}), {} errors, {:.0f} writes and {:.0f} reads a second, database "
               "{:.2f} CPU ms a player-second and {:.2f} a request; cores busy: database {:.1f}, gateways {:.1f}, "
               "crowds {:.1f}, the rest {:.1f}, of {}; load average {:.1f}\n",
               hold.players, p99, kind, hold.Errors(), hold.Rate(true), hold.Rate(false),
               1000 * hold.cpu.database / hold.seconds / hold.players,
               1000 * hold.cpu.database / static_cast<double>(std::max<int64_t>(hold.Answered(), 1)),
               hold.cpu.database / cores, hold.cpu.gateways / cores, hold.cpu.crowds / cores,
               (hold.cpu.machine - hold.cpu.database - hold.cpu.gateways - hold.cpu.crowds) / cores,
               std::thread::hardware_concurrency(), LoadAverage());
    fmt::print(stderr, "    the database's busy connections, {}\n", hold.waits.Told());
}

}  // namespace

double PlayersHeld() {
    const int most = Setting("TOLLBRISK_BENCH_PLAYERS", 40'000);
    const int step = Setting("TOLLBRISK_BENCH_STEP", 2'500);
    const int gatewayCount = Setting("TOLLBRISK_BENCH_GATEWAYS", (most + kPlayersPerGateway - 1) / kPlayersPerGateway);
    // The gateways share the machine, and so its workers.
    const int workers =
        Setting("TOLLBRISK_BENCH_WORKERS", (server::MachineWorkers() + gatewayCount - 1) / gatewayCount);
    // Only a hold of a minute counts; a shorter one is for a quick look.
    const std::chrono::seconds hold(Setting("TOLLBRISK_BENCH_HOLD", kHold.count()));
    // The players play the game's own mix: one recorded before the game sent a kind of request that it sends now is
    // no measure of it.
    const std::vector<std::string> lacking =
        KindsLacking(ReadMix(RecordedMixFile()), RecordMix(kMixWarmUp, kMixSeconds));
    if (!lacking.empty()) {
        throw std::runtime_error(fmt::format("the recorded mix lacks {}, which the game sends: ./dev bench record-mix",
                                             fmt::join(lacking, ", ")));
    }
    const std::set<std::string> writing = WritingKinds(ReadMix(RecordedMixFile()));
    RaiseOpenFileLimit();

    Site site(gatewayCount, workers);
    // Every simulated player signs up from loopback, far faster than players from one address may.
    site.database->RunScript(
        "update private.request_limits set per_minute = null, per_day = null where scope = 'address' and target = "
        "'sign-up'");
    // The mix names the boards of the seasons that ran when it was recorded; the players post to those running now.
    Mix mix = ReadMix(RecordedMixFile());
    const std::vector<std::string> boards = BoardsRunning(*site.database);
    MoveToBoards(mix, boards);
    fmt::print(stderr, "  the boards running now: {}; a league that runs none posts to the first\n",
               fmt::join(boards, ", "));
    const std::filesystem::path mixFile = site.folder / "mix.json";
    WriteMix(mix, mixFile);
    std::deque<Crowd> crowds;
    const int crowdCount = (most + kPlayersPerCrowd - 1) / kPlayersPerCrowd;
    // Each crowd connects from an address of its own, so that none runs out of ephemeral ports.
    for (int i = 0; i < crowdCount; ++i) crowds.emplace_back(site.Url(), fmt::format("127.0.0.{}", 2 + i), mixFile);
    fmt::print(stderr, "  {} gateways of {} workers, {} crowds, steps of {} players up to {}\n", gatewayCount, workers,
               crowdCount, step, most);
    fmt::print(stderr, "  the system writes back the data that it holds unwritten from {} on\n", WritebackThreshold());

    std::optional<Hold> held;
    for (int players = 0; players < most;) {
        const int joining = std::min(step, most - players);
        for (const Account& account : SignUp(site.Url(), players, joining))
            crowds[players++ % crowds.size()].Join(account);
        // A start is no steady play: the hold begins once every player has started.
        for (const auto end = std::chrono::steady_clock::now() + kLongestStart;
             Sum(crowds)[std::string(kPrelude)].count < players && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
        std::this_thread::sleep_for(kSettle);
        const Tallies before = Sum(crowds);
        site.Statements();
        const CpuSplit cpuBefore = site.Cpu(crowds);
        Waits waits;
        Timeline timeline(*site.database, before);
        for (const auto end = std::chrono::steady_clock::now() + hold; std::chrono::steady_clock::now() < end;) {
            waits.Sample(*site.database);
            timeline.Sample(*site.database, Sum(crowds));
            std::this_thread::sleep_until(std::min(std::chrono::steady_clock::now() + kWaitSampling, end));
        }
        Hold measured{.writing = &writing,
                      .players = players,
                      .tallies = Since(Sum(crowds), before),
                      .seconds = static_cast<double>(hold.count()),
                      .cpu = site.Cpu(crowds) - cpuBefore,
                      .statements = site.Statements(),
                      .waits = std::move(waits)};
        Tell(measured);
        timeline.Tell();
        if (!measured.Held()) break;
        held = std::move(measured);
    }
    crowds.clear();
    // What the players' requests left behind: nothing that they write may grow without end.
    fmt::print(stderr, "  the ten largest tables:\n");
    site.database->RunScript("analyze");
    for (const auto& row : site.database->RunScript(
             "select n.nspname || '.' || c.relname, pg_size_pretty(pg_total_relation_size(c.oid)), c.reltuples::bigint "
             "from pg_class c join pg_namespace n on n.oid = c.relnamespace where c.relkind = 'r' and n.nspname not in "
             "('pg_catalog', 'information_schema') order by pg_total_relation_size(c.oid) desc limit 10"))
        fmt::print(stderr, "    {}: {}, about {} rows\n", row.at(0), row.at(1), row.at(2));
    if (!held) return 0;
    fmt::print(stderr, "  the database's statements at {} players (calls, mean ms, all ms):\n", held->players);
    for (const auto& row : held->statements) fmt::print(stderr, "    {}: {}, {}, {}\n", row[0], row[1], row[2], row[3]);

    const std::string save = game::MainSaveData().ToJson();
    // Each of pgbench's clients writes faster than any player: the operator lifts the limits, which are still counted.
    site.database->RunScript(
        "update private.request_limits set per_minute = null, per_day = null, bytes_per_day = null");
    PreparePgbench(*site.database, site.folder, kPgbenchClients);
    const double pgbench = PgbenchRate(site.cluster->Url(), site.folder, save, kPgbenchClients, kPgbenchLength);
    fmt::print(stderr, "  writes at {} players: {:.0f} a second over pgbench's {:.0f}: {:.3f}\n", held->players,
               held->Rate(true), pgbench, held->Rate(true) / pgbench);
    return held->players;
}

}  // namespace bench
