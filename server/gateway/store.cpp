#include "server/gateway/store.h"

#include <fmt/format.h>

#include <sodium.h>

#include <array>
#include <condition_variable>

#include "server/gateway/refusal.h"

namespace server {
namespace {

const Statement kReadLimits{"select scope, target, per_minute, per_day, bytes_per_day from private.request_limits"};

/// A column that may be null, which the database gives as empty.
std::optional<int64_t> NumberOf(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return std::stoll(value);
}

/// What the settled row keeps of a request's fingerprint: its SHA-256 in hex, by which a repeat is told apart.
std::string Digest(const std::string& fingerprint) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(fingerprint.data()), fingerprint.size());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    return {hex.data(), hex.size() - 1};
}

/// The statement that settles a request with an id, after its own, which kept its answer in app.answer: it settles
/// the request with that answer and, if it is a letter, as the account's next entry, in the one write of its row, and
/// gives the entry and the rows to announce. It comes last, so that the account's row, which numbers its entries, is
/// locked only for the moment before the commit. It is one statement of the gateway's, not a function: as a function of
/// two statements it took about a twelfth more of the database's work for each request.
Statement CloseRequest(const std::string& userId, const Store::Once& once) {
    const Store::Letter letter = once.letter.value_or(Store::Letter());
    return {
        "with head as (update private.accounts set last_entry = last_entry + 1 where id = $1 and $4 "
        "returning last_entry), "
        "settled as (insert into private.settled_requests (user_id, request_id, fingerprint, status, answer, kind, "
        "letter, path, body, entry) values ($1, $2, $3, 200, "
        "current_setting('app.answer'), nullif($5, ''), nullif($6, '')::jsonb, nullif($7, ''), nullif($8, ''), "
        "(select last_entry from head)) returning entry) "
        "select entry, current_setting('app.announcements', true) from settled",
        {userId, once.requestId, Digest(once.fingerprint), once.letter ? "true" : "false", letter.kind, letter.letter,
         letter.path, letter.body.value_or("")}};
}

// A transaction that notifies commits only after every other one that notifies has flushed its commit, so the rows
// that a request inserts are announced after its commit instead (the statement that opens it marks it so), by
// the statements below.
const Statement kTakeAnnouncements{"select current_setting('app.announcements', true)"};

// Nothing waits on the disk for a notification: if the database stops before it is flushed, the row is committed and
// the listeners that heard of it are gone too.
const Statement kAnnounce{
    "select set_config('synchronous_commit', 'off', true), count(pg_notify('tollbrisk_inserts', announcement)) "
    "from unnest(string_to_array(rtrim($1, E'\\n'), E'\\n')) announcement"};

}  // namespace

Statement OpeningStatement(const Caller& caller, std::string now, std::string lookUp, const std::string& requestId) {
    // A request with an id and one without, one with a device and one without, each have a statement of their own, in
    // which no test is switched off by a value: PostgreSQL plans a statement anew at each run while a plan made for
    // the run's own values costs less than one made for any, and with the claim's and the device's checks switched off
    // by empty values it always did. That planning cost a request more of the database's work than the rest of the
    // opening.
    std::vector<std::string> parameters{caller.id, std::move(now), std::move(lookUp), caller.receipt};
    const auto given = [&parameters](std::string value) {
        parameters.push_back(std::move(value));
        return fmt::format("${}", parameters.size());
    };
    std::string claim, settled, device;
    if (!requestId.empty()) {
        const std::string id = given(requestId);
        claim = fmt::format(", pg_advisory_xact_lock(hashtext($1), hashtext({}))", id);
        settled = fmt::format(
            "when exists (select from private.settled_requests where user_id = $1 and request_id = {}) "
            "then private.refuse_settled() ",
            id);
    }
    if (!caller.device.empty()) {
        device = fmt::format(
            "when exists (select from banned_devices where device_id = {}) "
            "then private.refuse_caller('user_banned: this device is banned') ",
            given(caller.device));
    }
    return {
        fmt::format("select case {0}"
                    "when $1 = '' then set_config('role', 'tollbrisk_guest', true) "
                    "when a.id is null then private.refuse_caller('user not found') "
                    "when a.banned_until > app_now() then private.refuse_caller('user_banned: this account is banned') "
                    "{1}"
                    "else set_config('role', 'tollbrisk_player', true) end "
                    "from (select set_config('app.user_id', $1, true), set_config('app.now', $2, true), "
                    "set_config('app.look_up', $3, true), set_config('app.receipt', $4, true), "
                    "set_config('app.announcing', 'after commit', true){2}) settings "
                    "left join private.accounts a on a.id = $1",
                    settled, device, claim),
        std::move(parameters)};
}

Store::Store(std::string url, std::function<Instant()> clock, std::string replicaUrl,
             std::chrono::milliseconds settling)
    : pool(std::move(url)), clock(std::move(clock)) {
    // The settled rows' fingerprints are hashed with it.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    if (!replicaUrl.empty()) replica.emplace(std::move(replicaUrl));
    ReadLimits();
    if (settling.count() == 0) return;
    settler = std::jthread([this, settling](const std::stop_token& stop) {
        std::mutex pause;
        std::condition_variable_any wake;
        std::unique_lock lock(pause);
        while (!wake.wait_for(lock, stop, settling, [&stop] { return stop.stop_requested(); })) {
            try {
                Settle();
            } catch (const std::exception& error) {
                // What was counted stays unsettled, and is sent again the next time; the limits stay as they were.
                fmt::print(stderr, "gateway: the counts of requests were not settled: {}\n", error.what());
            }
        }
    });
}

Store::~Store() = default;

Store::Taken::Taken(RequestCounts& counts, const Caller& caller, const Counted& counted, Instant now)
    : counts(counts), key{caller.id, caller.address, counted.target}, bytes(counted.bytes), at(now) {
    if (caller.id.empty() || counted.target.empty()) return;
    if (const std::optional<RequestCounts::Passed> passed = counts.Take(key, bytes, at)) {
        throw Refusal(Status::TooManyRequests,
                      *passed == RequestCounts::Passed::Minute
                          ? fmt::format("rate_limited: too many requests for {}; try again in a minute", key.target)
                          : fmt::format("rate_limited: too many requests for {} today", key.target));
    }
    isCounted = true;
}

Store::Taken::~Taken() {
    if (isCounted && !kept) counts.GiveBack(key, bytes, at);
}

std::string Store::RunAsCaller(const Caller& caller, Statement statement, std::string lookUp, const Counted& counted) {
    Taken taken(counts, caller, counted, Now());
    const Statement statements[] = {OpeningStatement(caller, TimeSetting(), std::move(lookUp)), std::move(statement),
                                    kTakeAnnouncements};
    std::vector<Rows> each = pool.TransactEach(statements);
    taken.kept = true;
    Announce(FirstValue(std::move(each[2])));
    return FirstValue(std::move(each[1]));
}

std::string Store::ReadAsCaller(const Caller& caller, Statement statement, const Counted& counted, bool mayLag) {
    Taken taken(counts, caller, counted, Now());
    const Statement statements[] = {OpeningStatement(caller, TimeSetting(), "{}"), std::move(statement)};
    std::string answer = FirstValue((mayLag && replica ? *replica : pool).Transact(statements));
    taken.kept = true;
    return answer;
}

Store::Answer Store::RunOnceAsCaller(const Caller& caller, const Once& once, Statement statement,
                                     const Counted& counted, const AnswerOfFailure& answerOfFailure) {
    const std::string& userId = caller.id;
    // Raised by the opening statement when the id is settled already.
    constexpr std::string_view kSettledState = "TB409";
    // A repeat of a settled request, and one that is refused or fails, is given back.
    std::optional<Taken> taken;
    try {
        taken.emplace(counts, caller, counted, Now());
    } catch (const Refusal&) {
        // A repeat of a settled request is answered beyond a limit too.
        if (std::optional<Answer> answer = Kept(userId, once, std::nullopt)) return std::move(*answer);
        throw;
    }
    try {
        // The request's own statement keeps its answer in app.answer, from which the last one settles it, in the same
        // round trip. The answer is stored with the gateway's rights, which the last statement needs even to be read.
        const Statement statements[] = {OpeningStatement(caller, TimeSetting(), "{}", once.requestId),
                                        std::move(statement),
                                        {"reset role"},
                                        CloseRequest(userId, once)};
        std::vector<Rows> each = pool.TransactEach(statements);
        taken->kept = true;
        Answer answer{.body = FirstValue(std::move(each[1]))};
        const Rows& settled = each[3];
        if (settled.size() == 1 && settled[0].size() == 2) {
            answer.entry = NumberOf(settled[0][0]);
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
    std::optional<Answer> answer = Kept(userId, once, refusal);
    if (!answer) throw std::runtime_error("a settled request has no answer");
    return std::move(*answer);
}

std::optional<Store::Answer> Store::Kept(const std::string& userId, const Once& once,
                                         const std::optional<Answer>& refusal) {
    // A copy that was carried out meanwhile has the first answer, which the refusal does not replace.
    const Letter letter = once.letter.value_or(Letter());
    Statement statement{
        "select status, answer, same, entry from private.settled_answer($1, $2, $3, $4, $5, $6, $7, $8, $9)",
        {userId, once.requestId, Digest(once.fingerprint), refusal ? std::to_string(refusal->status) : "",
         refusal ? refusal->body : "", letter.kind, letter.letter, letter.path, letter.body.value_or("")}};
    const Rows rows = RunAsOperator(std::move(statement));
    if (rows.empty()) return std::nullopt;
    if (rows[0].size() != 4) throw std::runtime_error("a settled request in an unknown shape");
    if (rows[0][2] != "t") throw Refusal(Status::Unprocessable, "the request id belongs to another request");
    return Answer{std::stoi(rows[0][0]), rows[0][1], NumberOf(rows[0][3])};
}

Rows Store::RunAsOperator(Statement statement) {
    const Statement statements[] = {{"select set_config('app.now', $1, true)", {TimeSetting()}}, std::move(statement)};
    return pool.Transact(statements);
}

void Store::Settle() {
    const std::scoped_lock one(settling);
    const RequestCounts::Batch batch = counts.Unsettled();
    if (batch.size == 0) return ReadLimits();
    const Statement statements[] = {{"select * from private.settle_counts($1::jsonb)", {batch.rows}}, kReadLimits};
    std::vector<Rows> each = pool.TransactEach(statements);
    counts.Settled(each[0]);
    ObeyLimits(each[1]);
}

void Store::ReadLimits() {
    ObeyLimits(pool.Run(kReadLimits));
}

void Store::ObeyLimits(const Rows& rows) {
    constexpr size_t kColumns = 5;
    RequestCounts::Limits limits;
    for (const std::vector<std::string>& row : rows) {
        if (row.size() != kColumns) throw std::runtime_error("limits in an unknown shape");
        limits[{row[0], row[1]}] = {NumberOf(row[2]), NumberOf(row[3]), NumberOf(row[4])};
    }
    counts.Obey(std::move(limits));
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
