#pragma once

#include <functional>
#include <thread>

#include "server/database/pool.h"
#include "server/gateway/carried.h"
#include "server/gateway/request_counts.h"

namespace server {

/// Who sends a request, as far as the gateway knows.
struct Caller {
    /// Empty for a guest.
    std::string id;
    /// The device that signed in, if the token names one.
    std::string device;
    /// The client's network address, or empty when it is not known.
    std::string address;
    /// What the store's receipt that the request carries was found to be (see Verdict), or empty without one.
    std::string receipt;
};

/// What a request is counted as against its sender's limits: the table or function that it names, and its size.
struct Counted {
    std::string target;
    size_t bytes = 0;
};

/// The statement that opens each request's transaction; all that it sets ends with that transaction. It sets the
/// caller, the clock, the look-up and the receipt for the statements after it, and, unless the database announces the
/// rows that they insert as it does for anyone else, marks them to be announced after the commit; it admits the
/// account and its device and takes the player's role, or the guest's. A request with an id claims it first: under the
/// lock of the id, in the key space of two integers apart from the boards' locks, it is refused with TB409 if the id is
/// settled already. A copy that commits while this one waits for the lock is not seen here, but the settled row's key
/// is taken by then, and this one's settling fails on it: a conflict, which is answered with the first answer, as any
/// refusal of a settled request is.
Statement OpeningStatement(const Caller& caller, std::string now, std::string lookUp, const std::string& requestId = "",
                           Announcing announcing = Announcing::WithAnswer);

/// The database as the gateway uses it: each call is one transaction, on the gateway's clock.
class Store {
public:
    /// With a replica's URL, reads that may lag a moment behind are served by it. The counts of requests are settled
    /// with the other gateways' at every `settling`, or only when Settle is called if it is zero.
    Store(std::string url, std::function<Instant()> clock, std::string replicaUrl = "",
          std::chrono::milliseconds settling = std::chrono::seconds(1));
    ~Store();

    Instant Now() const { return clock ? clock() : std::chrono::system_clock::now(); }
    int64_t NowSeconds() const { return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count(); }

    /// Runs under a player's rights, or a guest's when the id is empty, and gives the first value.
    /// `lookUp` is a JSON object of the columns that the request names an exact value for; row policies can see it.
    /// A request is counted against the caller's limits in the gateway's memory (RequestCounts), and refused with 429
    /// beyond them.
    std::string RunAsCaller(const Caller& caller, const Carried& carried, std::string lookUp = "{}",
                            const Counted& counted = {});

    /// As RunAsCaller for a statement that only reads, on the replica if there is one and the read `mayLag`.
    std::string ReadAsCaller(const Caller& caller, const Carried& carried, const Counted& counted, bool mayLag);

    /// What a request was answered.
    struct Answer {
        int status = 200;
        std::string body;
        /// The entry of the account's ledger that the request is, for a letter of the game's outbox.
        std::optional<int64_t> entry;
    };
    /// What the ledger keeps of a request that is a letter of the game's outbox.
    struct Letter {
        std::string kind;
        /// The letter's lane and note, as a JSON object.
        std::string letter;
        std::string path;
        /// None for a letter whose body must not be kept.
        std::optional<std::string> body;
    };
    /// A request that its sender has given an id, so that it is carried out once however often it arrives.
    struct Once {
        std::string requestId;
        /// What the request asks, so that an id given again to another request is told apart.
        std::string fingerprint;
        /// Only for a letter, which is then numbered in its account's ledger.
        std::optional<Letter> letter;
    };
    /// The answer to give for the exception being handled.
    using AnswerOfFailure = std::function<Answer()>;

    /// As RunAsCaller, and settles the request under its id in the same transaction as its effect, in its own
    /// statement where its rows can be announced with its answer. A repeat, also one that arrives while the first is
    /// still being carried out, gets the first answer, a refusal included, and is not counted again. Throws, settling
    /// nothing, only where the request may still be carried out when sent again: after a fault of ours, or beyond a
    /// limit.
    Answer RunOnceAsCaller(const Caller& caller, const Once& once, const Carried& carried, const Counted& counted,
                           const AnswerOfFailure& answerOfFailure);

    /// The statements of the one transaction that carries out a request that may change something, settled under its
    /// id if it has one, as they are sent: what a yardstick can send without the gateway.
    std::vector<Statement> StatementsOf(const Caller& caller, const Carried& carried, std::string lookUp,
                                        const Once* once) const;

    /// Runs under the gateway's own rights. Never for SQL that a request has shaped.
    Rows RunAsOperator(Statement statement);

    /// Settles the counts of requests with the database, which gives back what every gateway has counted of the same
    /// players and addresses, and reads the operator's limits again.
    void Settle();
    /// Reads the operator's limits again, as every settling does.
    void ReadLimits();

private:
    /// A request as it is counted while it is carried out: given back, unless it is kept. Refused with 429, and not
    /// counted, beyond a limit.
    struct Taken {
        Taken(RequestCounts& counts, const Caller& caller, const Counted& counted, Instant now);
        ~Taken();
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

        RequestCounts& counts;
        const RequestCounts::Key key;
        const size_t bytes;
        const Instant at;
        /// A guest is not counted, nor is a request that names no target.
        bool isCounted = false;
        bool kept = false;
    };

    std::string TimeSetting() const;
    /// Carries out a request that may change something, settled under its id if it has one, in one transaction.
    Answer Carry(const Caller& caller, const Carried& carried, std::string lookUp, const Once* once);
    /// Notifies the realtime channel of what a committed request's trigger handed over, one announcement a line.
    void Announce(const std::string& announcements);
    Answer Settled(const std::string& userId, const Once& once, const std::optional<Answer>& refusal);
    /// The answer of a request that is settled already, if it is.
    std::optional<Answer> Kept(const std::string& userId, const Once& once, const std::optional<Answer>& refusal);
    void ObeyLimits(const Rows& rows);

    Pool pool;
    std::optional<Pool> replica;
    std::function<Instant()> clock;
    RequestCounts counts;
    /// One settling at a time.
    std::mutex settling;
    /// Last, so that it stops first.
    std::jthread settler;
};

}  // namespace server
