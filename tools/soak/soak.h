#pragma once

#include "tools/soak/book.h"
#include "tools/soak/bot.h"
#include "tools/soak/prizes.h"

namespace soak {

struct Plan {
    int seed = 1;
    int days = 1;
    /// Spoil requests, kill the game, jump the clock and stop the backend.
    bool faults = false;
    /// With `faults`, also spoil the save's own file, put an older copy of it back, or make it unwritable a while.
    bool storageFaults = true;
    /// A new player who only spins and builds, and never buys: the measure of the game's pace.
    bool thrifty = false;
    bool screens = false;
    /// Note a delivery that the book misses, and play on, so that one run shows every kind that fails.
    bool keepGoing = false;
};

/// One seeded player's days with the game, and what must hold throughout.
class Soak {
public:
    explicit Soak(const Plan& plan);

    /// Throws at the first demand that is not met.
    void Run();
    /// The save record at the end, without what differs from run to run by design, such as the ids that are drawn.
    std::string FinalState() const;
    /// The whole state after each visit, the save and the player's rows on the server, without what differs from run
    /// to run by design: ids that are drawn, and the moments at which things happened.
    const std::vector<std::string>& Visits() const { return visits; }
    /// The day on which each village was reached, from village 1 on.
    const std::vector<int>& Arrivals() const { return arrivals; }

    const Bot& Player() const { return bot; }
    const soak::Prizes& Given() const { return prizes; }
    const soak::Book& Delivered() const { return book; }
    /// The deliveries that were missed, when the run went on after them: the visit and what was expected.
    const std::vector<std::string>& Misses() const { return misses; }

    /// The entries of the player's ledger at the end, and after the hourly prune a month later.
    struct Ledger {
        int64_t rows = 0;
        int64_t bytes = 0;
    };
    Ledger LedgerAtEnd() const { return ledger; }
    Ledger LedgerPruned() const { return pruned; }

    Recorder recorder;

private:
    void MeasureLedger();
    void Arrange();
    void Visit();
    void MaybeFault();
    /// Fails the device's storage: the save's file kept as it is, or, on a killed game, spoiled or put back as the
    /// copy kept last; or unwritable until the faults heal.
    void StorageFault(int roll);
    void Heal();
    /// Ends the storage's failed writes, if they last.
    void Writable();
    /// Lets the game send what it holds, and throws when a request is never settled.
    void Settle();
    /// Whether the device has locked itself, as when the server keeps a newer save of the account.
    bool Locked() const;
    /// Checks the book and the prizes, and with `keepGoing` notes what they miss instead of throwing.
    void Audit(bool last);
    void CheckBalances();
    void CheckRestart();

    Plan plan;
    engine::Random random;
    Bot bot;
    Prizes prizes{recorder, random};
    Book book{recorder};
    std::vector<int> arrivals;
    std::vector<std::string> visits;
    std::string finalState;
    std::vector<std::string> misses;
    Ledger ledger;
    Ledger pruned;
    /// Whether a copy of the save's file has been kept, which an older one may put back.
    bool copyKept = false;
};

}  // namespace soak
