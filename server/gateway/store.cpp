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

/// What a request with an id is settled with besides its answer, as the first arguments of ledger.settle: the request,
/// and, if it is a letter, what the ledger keeps of it.
std::vector<std::string> SettlingOf(const std::string& userId, const Store::Once& once) {
    const Store::Letter letter = once.letter.value_or(Store::Letter());
    return {userId,        once.requestId, Digest(once.fingerprint), once.letter ? "true" : "false", letter.kind,
            letter.letter, letter.path,    letter.body.value_or("")};
}

/// The call of ledger.settle with the given answer, its other arguments numbered from `first`.
std::string SettleCall(size_t first, std::string_view answer) {
    return fmt::format("ledger.settle(${}, ${}, ${}, ${}, ${}, ${}, ${}, ${}, {})", first, first + 1, first + 2,
                       first + 3, first + 4, first + 5, first + 6, first + 7, answer);
}

/// A request's statement that gives, after its answer, the entry of the ledger that it was settled as, if any, and the
/// rows to announce: a request with an id is settled in it, last, with the answer as it was given.
Statement Completed(const Carried& carried, const std::vector<std::string>& settling) {
    const std::string with = carried.with.empty() ? "" : carried.with + ", ";
    std::vector<std::string> parameters = carried.parameters;
    std::string sql;
    if (settling.empty()) {
        sql = fmt::format(
            "with {}request (answer) as materialized ({}) select request.answer, null::bigint, "
            "current_setting('app.announcements', true) from request",
            with, carried.answer);
    } else {
        sql = fmt::format(
            "with {}request (answer) as materialized ({}) select request.answer, settled.entry, "
            "settled.announcements from request, lateral {} settled",
            with, carried.answer, SettleCall(parameters.size() + 1, "request.answer::text"));
        parameters.insert(parameters.end(), settling.begin(), settling.end());
    }
    return {std::move(sql), std::move(parameters)};
}

/// A write of a table whose inserts are announced, whose triggers fire only after its last row, keeps its answer in
/// app.answer for the statement after it, which settles it if it has an id and gives, as Completed does, the entry and
/// the rows to announce.
Statement AnswerKept(const Carried& carried) {
    return {fmt::format("with {} select set_config('app.answer', ({})::text, true)", carried.with, carried.answer),
            carried.parameters};
}

Statement ClosingAfterKept(const std::vector<std::string>& settling) {
    if (settling.empty()) return {"select null::bigint, current_setting('app.announcements', true)"};
    return {fmt::format("select entry, announcements from {}", SettleCall(1, "current_setting('app.answer')")),
            settling};
}

// Nothing waits on the disk for a notification: if the database stops before it is flushed, the row is committed and
// the listeners that heard of it are gone too.
const Statement kAnnounce{
    "select set_config('synchronous_commit', 'off', true), count(pg_notify('tollbrisk_inserts', announcement)) "
    "from unnest(string_to_array(rtrim($1, E'\\n'), E'\\n')) announcement"};

}  // namespace

Statement OpeningStatement(const Caller& caller, std::string now, std::string lookUp, const std::string& requestId,
                           Announcing announcing) {
    // A request with an id and one without, one with a device and one without, each have a statement of their own, in
    // which no test is switched off by a value: PostgreSQL plans a statement anew at each run while a plan made for
    // the run's own values costs less than one made for any, and with the claim's and the device's checks switched off
    // by empty values it always did. That planning cost a request more of the database's work than the rest of the
    // opening.
    std::vector<std::string> parameters{caller.id, std::move(now), std::move(lookUp), caller.receipt,
                                        announcing == Announcing::ByTheDatabase ? "" : "after commit"};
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
                    "set_config('app.announcing', $5, true){2}) settings "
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

std::string Store::RunAsCaller(const Caller& caller, const Carried& carried, std::string lookUp,
                               const Counted& counted) {
    Taken taken(counts, caller, counted, Now());
    Answer answer = Carry(caller, carried, std::move(lookUp), nullptr);
    taken.kept = true;
    return std::move(answer.body);
}

std::string Store::ReadAsCaller(const Caller& caller, const Carried& carried, const Counted& counted, bool mayLag) {
    Taken taken(counts, caller, counted, Now());
    const Statement statements[] = {OpeningStatement(caller, TimeSetting(), "{}", "", Announcing::ByTheDatabase),
                                    carried.Plain()};
    std::string answer = FirstValue((mayLag && replica ? *replica : pool).Transact(statements));
    taken.kept = true;
    return answer;
}

std::vector<Statement> Store::StatementsOf(const Caller& caller, const Carried& carried, std::string lookUp,
                                           const Once* once) const {
    const std::vector<std::string> settling = once ? SettlingOf(caller.id, *once) : std::vector<std::string>();
    std::vector<Statement> statements{
        OpeningStatement(caller, TimeSetting(), std::move(lookUp), once ? once->requestId : "", carried.announcing)};
    if (carried.announcing == Announcing::AfterStatement) {
        statements.push_back(AnswerKept(carried));
        statements.push_back(ClosingAfterKept(settling));
    } else if (once || carried.announcing == Announcing::WithAnswer) {
        statements.push_back(Completed(carried, settling));
    } else {
        // The database announces what it inserts, and nothing is settled.
        statements.push_back(carried.Plain());
    }
    return statements;
}

Store::Answer Store::Carry(const Caller& caller, const Carried& carried, std::string lookUp, const Once* once) {
    const std::vector<Statement> statements = StatementsOf(caller, carried, std::move(lookUp), once);
    // Nothing is settled or announced by the gateway: the statement's answer is all.
    if (!once && carried.announcing == Announcing::ByTheDatabase)
        return {.body = FirstValue(pool.Transact(statements))};
    std::vector<Rows> each = pool.TransactEach(statements);
    // The last statement's row ends with the entry and the rows to announce, after the answer if it gives that too.
    const Rows& last = each.back();
    constexpr size_t kClosing = 2;
    if (last.size() != 1 || last[0].size() < kClosing) throw std::runtime_error("a request closed in an unknown shape");
    const std::vector<std::string>& closing = last[0];
    Answer answer{.body = statements.size() == 2 ? closing[0] : FirstValue(std::move(each[1])),
                  .entry = NumberOf(closing[closing.size() - 2])};
    Announce(closing.back());
    return answer;
}

Store::Answer Store::RunOnceAsCaller(const Caller& caller, const Once& once, const Carried& carried,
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
        Answer answer = Carry(caller, carried, "{}", &once);
        taken->kept = true;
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
