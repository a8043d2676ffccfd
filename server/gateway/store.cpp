#include "server/gateway/store.h"

#include <fmt/format.h>

#include <condition_variable>

#include "server/gateway/refusal.h"

namespace server {
namespace {

/// The statement that opens each request's transaction: see private.open_request. A request that is counted carries
/// the counts that the gateways hold of it; a request with an id claims it.
Statement OpenRequest(const Caller& caller, std::string now, std::string lookUp, const std::string& target,
                      const std::string& counts, const std::string& requestId = "") {
    return {"select private.open_request($1, $2, $3, $4, $5, $6, $7, nullif($8, '')::jsonb, $9)",
            {caller.id, std::move(now), std::move(lookUp), caller.device, caller.address, caller.receipt, target,
             counts, requestId}};
}

/// The statement that settles a request with an id, after its own: see private.close_request.
Statement CloseRequest(const std::string& userId, const Store::Once& once) {
    const Store::Letter letter = once.letter.value_or(Store::Letter());
    return {"select * from private.close_request($1, $2, $3, $4, $5, $6, $7, $8)",
            {userId, once.requestId, once.fingerprint, once.letter ? "true" : "false", letter.kind, letter.letter,
             letter.path, letter.body.value_or("")}};
}

// A transaction that notifies commits only after every other one that notifies has flushed its commit, so the rows
// that a request inserts are announced after its commit instead (private.open_request marks its transaction so), by
// the statements below.
const Statement kTakeAnnouncements{"select current_setting('app.announcements', true)"};

// Nothing waits on the disk for a notification: if the database stops before it is flushed, the row is committed and
// the listeners that heard of it are gone too.
const Statement kAnnounce{
    "select set_config('synchronous_commit', 'off', true), count(pg_notify('tollbrisk_inserts', announcement)) "
    "from unnest(string_to_array(rtrim($1, E'\\n'), E'\\n')) announcement"};

/// A ledger's entry as the database gives it: empty for a request that is no letter.
std::optional<int64_t> EntryOf(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return std::stoll(value);
}

}  // namespace

Store::Store(std::string url, std::function<Instant()> clock, std::string replicaUrl,
             std::chrono::milliseconds settling)
    : pool(std::move(url)), clock(std::move(clock)) {
    if (!replicaUrl.empty()) replica.emplace(std::move(replicaUrl));
    if (settling.count() == 0) return;
    settler = std::jthread([this, settling](const std::stop_token& stop) {
        std::mutex pause;
        std::condition_variable_any wake;
        std::unique_lock lock(pause);
        while (!wake.wait_for(lock, stop, settling, [&stop] { return stop.stop_requested(); })) {
            try {
                Settle();
            } catch (const std::exception& error) {
                // What was counted stays unsettled, and is sent again the next time.
                fmt::print(stderr, "gateway: the counts of requests were not settled: {}\n", error.what());
            }
        }
    });
}

Store::~Store() = default;

Store::Taken::Taken(RequestCounts& counts, const Caller& caller, const Counted& counted, Instant now)
    : counts(counts), key{caller.id, caller.address, counted.target}, bytes(counted.bytes), at(now) {
    // A guest is not counted, nor is a request that names no target.
    if (!caller.id.empty() && !counted.target.empty()) json = counts.Take(key, bytes, at);
}

Store::Taken::~Taken() {
    if (!json.empty() && !kept) counts.GiveBack(key, bytes, at);
}

std::string Store::RunAsCaller(const Caller& caller, Statement statement, std::string lookUp, const Counted& counted) {
    Taken taken(counts, caller, counted, Now());
    const Statement statements[] = {OpenRequest(caller, TimeSetting(), std::move(lookUp), counted.target, taken.json),
                                    std::move(statement), kTakeAnnouncements};
    std::vector<Rows> each = pool.TransactEach(statements);
    taken.kept = true;
    Announce(FirstValue(std::move(each[2])));
    return FirstValue(std::move(each[1]));
}

std::string Store::ReadAsCaller(const Caller& caller, Statement statement, const Counted& counted, bool mayLag) {
    Taken taken(counts, caller, counted, Now());
    const Statement statements[] = {OpenRequest(caller, TimeSetting(), "{}", counted.target, taken.json),
                                    std::move(statement)};
    std::string answer = FirstValue((mayLag && replica ? *replica : pool).Transact(statements));
    taken.kept = true;
    return answer;
}

Store::Answer Store::RunOnceAsCaller(const Caller& caller, const Once& once, Statement statement,
                                     const Counted& counted, const AnswerOfFailure& answerOfFailure) {
    const std::string& userId = caller.id;
    // Raised by private.open_request when the id is settled already.
    constexpr std::string_view kSettledState = "TB409";
    // A repeat of a settled request, and one that is refused or fails, is given back.
    Taken taken(counts, caller, counted, Now());
    try {
        // The request's own statement keeps its answer in app.answer, from which the last one settles it, in the same
        // round trip. The answer is stored with the gateway's rights, which the last statement needs even to be read.
        const Statement statements[] = {
            OpenRequest(caller, TimeSetting(), "{}", counted.target, taken.json, once.requestId),
            std::move(statement),
            {"reset role"},
            CloseRequest(userId, once)};
        std::vector<Rows> each = pool.TransactEach(statements);
        taken.kept = true;
        Answer answer{.body = FirstValue(std::move(each[1]))};
        const Rows& settled = each[3];
        if (settled.size() == 1 && settled[0].size() == 2) {
            answer.entry = EntryOf(settled[0][0]);
            Announce(settled[0][1]);
        }
        return answer;
    } catch (const DatabaseError& error) {
        if (error.state == kSettledState) return Settled(userId, once, std::nullopt);
        Answer refusal = answerOfFailure();
        // Nothing was committed, and the request may succeed if it is sent again: it stays unsettled.
        constexpr int kFirstOwnFault = 500;
        if (refusal.status >= kFirstOwnFault || refusal.status == static_cast<int>(Status::TooManyRequests)) throw;
        return Settled(userId, once, std::move(refusal));
    }
}

Store::Answer Store::Settled(const std::string& userId, const Once& once, const std::optional<Answer>& refusal) {
    // A copy that was carried out meanwhile has the first answer, which the refusal does not replace.
    const Letter letter = once.letter.value_or(Letter());
    Statement statement{
        "select status, answer, same, entry from private.settled_answer($1, $2, $3, $4, $5, $6, $7, $8, $9)",
        {userId, once.requestId, once.fingerprint, refusal ? std::to_string(refusal->status) : "",
         refusal ? refusal->body : "", letter.kind, letter.letter, letter.path, letter.body.value_or("")}};
    const Rows rows = RunAsOperator(std::move(statement));
    if (rows.empty() || rows[0].size() != 4) throw std::runtime_error("a settled request has no answer");
    if (rows[0][2] != "t") throw Refusal(Status::Unprocessable, "the request id belongs to another request");
    return {std::stoi(rows[0][0]), rows[0][1], EntryOf(rows[0][3])};
}

Rows Store::RunAsOperator(Statement statement) {
    const Statement statements[] = {{"select set_config('app.now', $1, true)", {TimeSetting()}}, std::move(statement)};
    return pool.Transact(statements);
}

void Store::Settle() {
    const std::scoped_lock one(settling);
    const RequestCounts::Batch batch = counts.Unsettled();
    if (batch.size == 0) return;
    const Statement statements[] = {{"select * from private.settle_counts($1::jsonb)", {batch.rows}}};
    counts.Settled(pool.Transact(statements));
}

void Store::Announce(const std::string& announcements) {
    if (announcements.empty()) return;
    try {
        pool.Run({kAnnounce.sql, {announcements}});
    } catch (const DatabaseError& error) {
        // The rows are stored, and the answer says so: the receivers find them when they next read their messages.
        fmt::print(stderr, "gateway: new rows were not announced: {}\n", error.what());
    }
}

std::string Store::TimeSetting() const {
    return ClockSetting(clock ? std::optional(clock()) : std::nullopt);
}

}  // namespace server
