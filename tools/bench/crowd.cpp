/*
 * Plays a crowd of simulated players against a server from a recorded mix of requests, and prints
 * running tallies of times and errors once a second. Recorded texts are cut once into pieces and
 * slots, and each player fills the slots with its own token, revision, cursor and learned values.
 * Players are coroutines spread over a few event-loop threads, and a running player's state is
 * touched by its lane's thread alone. A lane's tallies are also read by the reporter thread, so a
 * mutex guards them. Standard input brings the players in, and its end stops the process.
 */
#include "tools/bench/crowd.h"

#include <fmt/format.h>
#include <unistd.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

namespace bench {

// Keeps a histogram rather than the times themselves, so a tally's size does not grow with the
// count. A negative time falls into the first bucket, and one past the range into the last.
void Tally::Add(double ms) {
    ++count;
    ++times[std::min(buckets - 1, static_cast<size_t>(std::max(0.0, ms) / bucketMs))];
}

void Tally::Merge(const Tally& other) {
    count += other.count;
    errors += other.errors;
    for (size_t i = 0; i < buckets; ++i) times[i] += other.times[i];
}

// Bucket by bucket difference of two running totals. `earlier` must be a former state of this same
// tally, or counts can come out negative.
Tally Tally::Since(const Tally& earlier) const {
    Tally since = *this;
    since.count -= earlier.count;
    since.errors -= earlier.errors;
    for (size_t i = 0; i < buckets; ++i) since.times[i] -= earlier.times[i];
    return since;
}

// Walks the buckets until the wanted rank is reached and gives that bucket's upper edge, so the
// figure is rounded up to a bucket's width. With five times and a share of 0.5, `wanted` is
// ceil(2.5) = 3, the third shortest. Errors are not in `count` and do not weigh in.
double Tally::PercentileMs(double share) const {
    const auto wanted = static_cast<int64_t>(std::ceil(share * static_cast<double>(count)));
    int64_t seen = 0;
    for (size_t i = 0; i < buckets; ++i) {
        seen += times[i];
        // Without `seen > 0`, a share of 0 would match the first bucket even when it is empty.
        if (seen >= wanted && seen > 0) return static_cast<double>(i + 1) * bucketMs;
    }
    return 0;
}

// One line for all kinds, parted by tabs, with empty buckets left out. Three times, two in bucket
// 4 and one in bucket 7, without errors, give the kind and then "3 0 4:2,7:1,". A kind must hold
// no white space, since `FromLine` splits on it.
std::string ToLine(const Tallies& tallies) {
    std::string line;
    for (const auto& [kind, tally] : tallies) {
        line += fmt::format("{}{} {} {} ", line.empty() ? "" : "\t", kind, tally.count, tally.errors);
        for (size_t i = 0; i < Tally::buckets; ++i) {
            if (tally.times[i] != 0) line += fmt::format("{}:{},", i, tally.times[i]);
        }
    }
    return line;
}

Tallies FromLine(const std::string& line) {
    Tallies tallies;
    std::istringstream kinds(line);
    for (std::string part; std::getline(kinds, part, '\t');) {
        std::istringstream fields(part);
        std::string kind, times;
        Tally tally;
        // A kind with errors alone has no buckets written; `times` then stays empty and the loop
        // below does nothing.
        fields >> kind >> tally.count >> tally.errors >> times;
        std::istringstream buckets(times);
        for (std::string bucket; std::getline(buckets, bucket, ',');) {
            const size_t colon = bucket.find(':');
            // `at` throws on a bucket number outside the histogram, as a line from a tally with
            // more buckets could hold.
            tally.times.at(std::stoul(bucket.substr(0, colon))) = std::stoll(bucket.substr(colon + 1));
        }
        tallies[kind] = tally;
    }
    return tallies;
}

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Spans the write of one request and the read of its answer together, as `Send` sets it once
// before both.
constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::seconds kReconnectPause{1};
constexpr std::chrono::seconds kReportPeriod{1};
constexpr int kThreads = 2;
// Counted over the whole process, not for each player.
constexpr int kErrorsToTell = 5;

/// What a simulated player puts into a recorded text.
enum class Slot { Player, Token, Revision, Upload, Cursor, Learned };

/// A recorded text cut where a simulated player's own values go.
class Shape {
public:
    // Cuts at whichever marker comes next until none is left, so there is always one piece more
    // than there are slots. The quotes belong to most markers, so that a bare number can replace a
    // JSON string: {"revision":"@revision@"} becomes the pieces {"revision": and }, and filling in
    // 7 gives {"revision":7}. The player's id is matched without quotes, so it is also found
    // inside longer strings.
    Shape(const std::string& text, const std::string& player) {
        constexpr std::string_view kLearned = "\"@learned:";
        const std::pair<std::string, Slot> markers[] = {
            {player, Slot::Player},         {"\"@token@\"", Slot::Token},   {"\"@revision@\"", Slot::Revision},
            {"\"@upload@\"", Slot::Upload}, {"\"@cursor@\"", Slot::Cursor}, {std::string(kLearned), Slot::Learned}};
        size_t from = 0;
        while (true) {
            size_t first = std::string::npos;
            const std::pair<std::string, Slot>* found = nullptr;
            for (const auto& marker : markers) {
                // An empty marker would be found at every position and the loop would never end,
                // so a mix without a player's id skips it.
                const size_t at = marker.first.empty() ? std::string::npos : text.find(marker.first, from);
                if (at < first) first = at, found = &marker;
            }
            pieces.push_back(text.substr(from, first - from));
            if (!found) break;
            from = first + found->first.size();
            size_t learned = 0;
            // This marker carries a number: in "@learned:3@" the 3 is the index of the learned
            // value, and the cut resumes after the closing quote.
            if (found->second == Slot::Learned) {
                const size_t end = text.find("@\"", from);
                learned = std::stoul(text.substr(from, end - from));
                from = end + 2;
            }
            slots.push_back({found->second, learned});
        }
    }

    // Holds references and a pointer to the player's own members, so it is to be used only for the
    // length of a `Fill` call.
    struct Values {
        const std::string& player;
        const std::string& token;
        int64_t revision = 0;
        int64_t upload = 0;
        int64_t cursor = 0;
        /// The JSON of each learned value.
        const std::vector<std::string>* learned = nullptr;
    };

    /// Whether every learned value that goes in is known.
    bool Knows(const std::vector<std::string>& learned) const {
        // A value counts as unknown while it is empty, and also when the server answered it as
        // JSON null.
        return std::ranges::all_of(slots, [&](const std::pair<Slot, size_t>& slot) {
            return slot.first != Slot::Learned || (learned.at(slot.second) != "null" && !learned[slot.second].empty());
        });
    }

    std::string Fill(const Values& values) const {
        std::string text = pieces[0];
        for (size_t i = 0; i < slots.size(); ++i) {
            switch (slots[i].first) {
                case Slot::Player: text += values.player; break;
                // The marker took its quotes with it, so the token is dumped as JSON to put them
                // back and escape what needs it. Learned values are stored as JSON already and go
                // in as they are.
                case Slot::Token: text += json(values.token).dump(); break;
                case Slot::Revision: text += std::to_string(values.revision); break;
                case Slot::Upload: text += std::to_string(values.upload); break;
                case Slot::Cursor: text += std::to_string(values.cursor); break;
                case Slot::Learned: text += values.learned->at(slots[i].second); break;
            }
            text += pieces[i + 1];
        }
        return text;
    }

private:
    std::vector<std::string> pieces;
    std::vector<std::pair<Slot, size_t>> slots;
};

constexpr std::string_view kSavePath = "/table/user_saves/upsert";
constexpr std::string_view kLedgerPath = "/function/get_ledger";

/// A save upload names the revision that it replaces and its number on the device: the simulated player's own. The
/// save's cursor, and the ledger's entries that the game asks for, are after the last entry that the player was
/// answered, as the game's are after the last one that it took in: a recorded cursor would fall further behind the
/// account's ledger the longer the player plays.
std::string WithSlots(const Mix::Request& request) {
    // Other bodies go out exactly as recorded, and need not be JSON.
    if (request.path != kSavePath && request.path != kLedgerPath) return request.body;
    json body = json::parse(request.body);
    if (request.path == kLedgerPath) {
        // Only a field that the recording has is replaced; none is added. The dump writes the
        // marker in quotes, the form that `Shape` looks for.
        if (body.contains("p_after")) body["p_after"] = "@cursor@";
        return body.dump();
    }
    // Throws for a save without a row, while the script is built and before any player joins.
    json& row = body.at("row");
    if (row.contains("revision")) row["revision"] = "@revision@";
    if (row.contains("upload_number")) row["upload_number"] = "@upload@";
    if (row.contains("ledger_cursor")) row["ledger_cursor"] = "@cursor@";
    return body.dump();
}

// Refers to the mix's request rather than copying it, so the mix must outlive the script.
struct Planned {
    const Mix::Request& request;
    Shape body;
    http::verb verb;
    /// The learned values that its answer gives, with where they stand in it.
    std::vector<std::pair<size_t, json::json_pointer>> teaches;
};

/// What every player of a crowd plays.
struct Script {
    explicit Script(const Mix& mix) : mix(mix) {
        for (const Mix::Request& request : mix.prelude) prelude.push_back(Plan(request));
        for (const Mix::Request& request : mix.requests) requests.push_back(Plan(request));
        // A learned value's source counts through the prelude and on into the requests: with three
        // requests in the prelude, source 4 is `requests[1]`. The index `i` is the one that the
        // markers name and that a player's `learned` uses.
        for (size_t i = 0; i < mix.learned.size(); ++i) {
            const Mix::Learned& learned = mix.learned[i];
            Planned& source = learned.source < prelude.size() ? prelude[learned.source]
                                                              : requests.at(learned.source - prelude.size());
            source.teaches.emplace_back(i, json::json_pointer(learned.pointer));
        }
        for (const std::string& said : mix.opening) opening.emplace_back(said, mix.player);
        // `OpenRealtime` waits for this many acknowledgements.
        subscriptions = std::ranges::count_if(
            mix.opening, [](const std::string& said) { return json::parse(said).value("type", "") == "subscribe"; });
    }

    Planned Plan(const Mix::Request& request) const {
        return {request, Shape(WithSlots(request), mix.player), http::string_to_verb(request.method), {}};
    }

    const Mix& mix;
    std::vector<Planned> prelude;
    std::vector<Planned> requests;
    std::vector<Shape> opening;
    std::ptrdiff_t subscriptions = 0;
};

/// One thread of a crowd, with its event loop and its tallies.
struct Lane {
    // The hint of 1 says that a single thread runs this loop, which is why players need no lock
    // for their own state.
    asio::io_context context{1};
    // Keeps `run` from returning while the lane has no player yet.
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(context);
    std::mutex mutex;
    Tallies tallies;
};

double MsSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

class Player {
public:
    Player(const Script& script, Lane& lane, tcp::endpoint server, tcp::endpoint source, std::string id,
           std::string token, double offset)
        : script(script),
          lane(lane),
          server(server),
          source(source),
          id(std::move(id)),
          token(std::move(token)),
          offset(offset) {}

    // Never returns: after the prelude it repeats the recorded stretch for as long as the process
    // lives. A failed realtime opening or request is tallied where it happens and does not stop
    // the player.
    awaitable<void> Play() {
        const auto joined = Clock::now();
        co_await OpenRealtime();
        // The start of a game, which sets up what the stretch goes on from, as quickly as the server answers.
        for (const Planned& planned : script.prelude) co_await Send(planned, Clock::now());
        // Covers the opening of the realtime socket as well as the prelude's requests.
        Count(std::string(kPrelude), MsSince(joined));
        // The start reads a few large answers, whose room thousands of players need not keep.
        buffer.shrink_to_fit();
        const double length = script.mix.seconds;
        // The start is set back by the offset, as if the player were already that far into the
        // stretch. With a length of 60 and an offset of 40, a request at 45 is due in 5 seconds,
        // and one at 10 waits for the next round, 30 seconds from now.
        const auto began =
            Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(offset));
        // Needs the requests in order of `at`.
        size_t next = std::ranges::lower_bound(script.requests, offset, {},
                                               [](const Planned& planned) { return planned.request.at; }) -
                      script.requests.begin();
        for (int64_t round = 0;; ++round) {
            for (; next < script.requests.size(); ++next) {
                const Planned& planned = script.requests[next];
                // Reckoned from the start and not from the last request, so delays do not add up.
                // A due time already past makes the timer fire at once, and a late player catches
                // up.
                const auto due = began + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(round * length + planned.request.at));
                asio::steady_timer timer(co_await asio::this_coro::executor, due);
                co_await timer.async_wait(use_awaitable);
                // Requests that the game sends together go out at once over its connections; here they take turns
                // on one, and each is timed from when it could go.
                co_await Send(planned, std::max(due, Clock::now()));
            }
            next = 0;
        }
    }

private:
    // Expects a closed socket, since opening an open one throws. The source's port is 0, so the
    // system picks one for each connection.
    awaitable<void> Connect(tcp::socket& socket) {
        socket.open(tcp::v4());
        socket.bind(source);
        co_await socket.async_connect(server, use_awaitable);
        // Small requests would otherwise be held back by Nagle's algorithm and the delay measured
        // as the server's.
        socket.set_option(tcp::no_delay(true));
    }

    awaitable<void> OpenRealtime() {
        const auto began = Clock::now();
        try {
            co_await Connect(realtime.next_layer().socket());
            co_await realtime.async_handshake("localhost", "/realtime", use_awaitable);
            for (const Shape& said : script.opening)
                co_await realtime.async_write(
                    asio::buffer(said.Fill({.player = id, .token = token, .learned = &learned})), use_awaitable);
            beast::flat_buffer buffer;
            // Messages other than acknowledgements and errors are passed over. The comparison adds
            // 0 or 1.
            for (std::ptrdiff_t acknowledged = 0; acknowledged < script.subscriptions; buffer.clear()) {
                co_await realtime.async_read(buffer, use_awaitable);
                const json message = json::parse(beast::buffers_to_string(buffer.data()));
                if (message.value("type", "") == "error") throw std::runtime_error(message.dump());
                acknowledged += message.value("type", "") == "subscribed";
            }
            Count(std::string(kRealtime), MsSince(began));
            // Started only now, because a websocket stream allows one read at a time and the loop
            // above has finished its own.
            asio::co_spawn(realtime.get_executor(), Listen(), asio::detached);
        } catch (const std::exception& error) {
            Fail(std::string(kRealtime), error.what());
        }
    }

    /// Reads whatever the server pushes, as the game does. A socket that the server closes is an error.
    awaitable<void> Listen() {
        beast::flat_buffer buffer;
        try {
            while (true) {
                // What is read is dropped, but a read must stay pending: Beast answers pings and
                // closes only during one.
                co_await realtime.async_read(buffer, use_awaitable);
                buffer.clear();
            }
        } catch (const std::exception& error) {
            Fail(std::string(kRealtime), error.what());
        }
    }

    awaitable<void> Send(const Planned& planned, Clock::time_point due) {
        // The game sends back only what it was given: a player who was not given a duel does not play one.
        if (!planned.body.Knows(learned)) co_return;
        const Mix::Request& request = planned.request;
        const bool save = request.path == kSavePath;
        http::request<http::string_body> message(planned.verb, request.path, 11);
        message.set(http::field::authorization, "Bearer " + token);
        // Distinct within one player, not across the crowd.
        if (request.once) message.set("X-Request-Id", fmt::format("bench-{}", ++sent));
        if (!request.letter.empty()) message.set("X-Request-Letter", request.letter);
        // Raised before the body is filled, so the first save has number 1 and a failed save's
        // number is not used again.
        if (save) ++uploads;
        message.body() = planned.body.Fill({id, token, revision, uploads, cursor, &learned});
        message.prepare_payload();
        // A catch block cannot `co_await`, so the failure is noted and the pause made after it.
        bool broken = false;
        try {
            if (!http.socket().is_open()) co_await Connect(http.socket());
            http.expires_after(kPatience);
            co_await http::async_write(http, message, use_awaitable);
            http::response<http::string_body> response;
            co_await http::async_read(http, buffer, response, use_awaitable);
            const int status = response.result_int();
            // A refusal is a fair answer when the recording had one too. Recorded 409 and answered
            // 409 counts as a time; recorded 200 and answered 409 is an error; 429 or 503 is an
            // error whatever was recorded.
            const bool answered = status < 500 && status != 429;
            const bool wasStored = request.status / 100 == 2;
            if (!answered || (wasStored && status / 100 != 2)) {
                Fail(request.path, fmt::format("{} {}", status, response.body().substr(0, 300)));
                co_return;
            }
            Count(request.path, MsSince(due));
            if (status / 100 != 2) co_return;
            // The maximum keeps the cursor from moving back when an answer names an older entry.
            if (const auto entry = response.find("X-Ledger-Entry"); entry != response.end())
                cursor = std::max<int64_t>(cursor, std::stoll(std::string(entry->value())));
            // The answer is an array of rows; a first row with revision 8 makes the next save name
            // 8.
            if (save) revision = json::parse(response.body()).at(0).at("revision");
            if (!planned.teaches.empty()) Learn(planned, json::parse(response.body()));
        } catch (const std::exception& error) {
            Fail(request.path, error.what());
            broken = true;
        }
        if (!broken) co_return;
        beast::error_code ignored;
        // Also needed after a failed connect, which leaves the socket open: the next `Send`
        // connects anew only if it is closed.
        http.socket().close(ignored);
        // Bytes left from the broken connection would be read as the start of the next answer.
        buffer.clear();
        asio::steady_timer pause(co_await asio::this_coro::executor, kReconnectPause);
        co_await pause.async_wait(use_awaitable);
    }

    // A value missing from the answer leaves the old one in place, while a null replaces it and so
    // holds back the requests that need it.
    void Learn(const Planned& planned, const json& answer) {
        for (const auto& [index, pointer] : planned.teaches) {
            if (answer.contains(pointer)) learned[index] = answer[pointer].dump();
        }
    }

    void Count(const std::string& kind, double ms) {
        const std::lock_guard lock(lane.mutex);
        lane.tallies[kind].Add(ms);
    }

    void Fail(const std::string& kind, const std::string& what) {
        // Atomic because the lanes' threads share it.
        static std::atomic<int> told = 0;
        if (told++ < kErrorsToTell) fmt::print(stderr, "  {} failed for {}: {}\n", kind, id, what);
        const std::lock_guard lock(lane.mutex);
        ++lane.tallies[kind].errors;
    }

    const Script& script;
    Lane& lane;
    const tcp::endpoint server;
    const tcp::endpoint source;
    const std::string id;
    const std::string token;
    const double offset;
    // Bears the name of the namespace `http`; before `::` the compiler looks only for namespaces
    // and types, so both can be used here.
    beast::tcp_stream http{lane.context};
    // Kept between answers, since a read may take in bytes past the end of one.
    beast::flat_buffer buffer;
    // The `false` leaves out support for compressed messages.
    websocket::stream<beast::tcp_stream, false> realtime{lane.context};
    int64_t sent = 0;
    int64_t uploads = 0;
    int64_t revision = 0;
    /// The last of the ledger's entries that it was answered.
    int64_t cursor = 0;
    /// The JSON of each value that it learned, or empty while it has learned none.
    std::vector<std::string> learned = std::vector<std::string>(script.mix.learned.size());
};

// Takes a numeric address and a port, as no name is looked up. `Connect` opens IPv4 sockets, so
// the address must be IPv4.
tcp::endpoint EndpointOf(const std::string& url) {
    const size_t colon = url.rfind(':');
    const size_t host = url.find("//") + 2;
    return {asio::ip::make_address(url.substr(host, colon - host)),
            static_cast<uint16_t>(std::stoi(url.substr(colon + 1)))};
}

}  // namespace

// Does not return. Each pair of id and token on standard input starts a player as soon as it is
// read, so whoever writes them sets the pace of joining.
int RunCrowd(const std::string& url, const std::string& source, const Mix& mix) {
    const Script script(mix);
    const tcp::endpoint server = EndpointOf(url);
    const tcp::endpoint from(asio::ip::make_address(source), 0);
    // A lane holds an event loop and a mutex and cannot be moved; a deque builds each in place.
    std::deque<Lane> lanes(kThreads);
    std::vector<std::jthread> threads;
    for (Lane& lane : lanes) threads.emplace_back([&lane] { lane.context.run(); });

    std::atomic<bool> reading = true;
    std::jthread reporter([&] {
        while (reading) {
            std::this_thread::sleep_for(kReportPeriod);
            // Summed afresh each time, so every line gives totals since the start; `Tally::Since`
            // gets a stretch out of two of them.
            Tallies all;
            for (Lane& lane : lanes) {
                const std::lock_guard lock(lane.mutex);
                for (const auto& [kind, tally] : lane.tallies) all[kind].Merge(tally);
            }
            fmt::print("{}\n", ToLine(all));
            // Output to a pipe is buffered in blocks, and a reader would otherwise get the lines
            // late.
            std::fflush(stdout);
        }
    });

    // Seeded from the source address, so a crowd on the same address gets the same offsets again.
    std::mt19937_64 chance(std::hash<std::string>{}(source));
    std::uniform_real_distribution<double> offsets(0, mix.seconds);
    // Running coroutines hold pointers to their players, and a deque does not move its elements
    // when it grows at the end.
    std::deque<Player> players;
    std::string id, token;
    for (size_t joined = 0; std::cin >> id >> token; ++joined) {
        Lane& lane = lanes[joined % lanes.size()];
        Player& player = players.emplace_back(script, lane, server, from, id, token, offsets(chance));
        asio::co_spawn(lane.context, player.Play(), asio::detached);
    }
    // The players live until the process ends, and none of them stops on its own.
    reading = false;
    // The reporter finishes the turn that it is in, so a last line of totals goes out first.
    reporter.join();
    std::fflush(stdout);
    // Skips destructors: joining the lanes' threads would wait forever on loops that never run out
    // of work. It skips the flushing of streams too, hence the flush before it.
    _exit(0);
}

}  // namespace bench
