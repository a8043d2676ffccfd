#pragma once

#include <set>

#include "game/core/backend/outbox.h"
#include "game/core/dates.h"
#include "game/core/save/main_save_data.h"
#include "game/leagues/prizes/prize_claim.h"
#include "game/social/teams/gifts/gift_errand.h"
#include "game/startup/accounts/save_edit.h"
#include "game/store/purchase/order.h"
#include "tools/soak/recorder.h"

namespace game {
struct MainSaveData;
}

namespace soak {

/// The run's own record of what reached the player, kept from the requests as they left the device, from the
/// account's ledger and from the server's rows, and set against the save and the server after each visit. What each
/// answer that pays or costs moved in the save is set against the ledger's entry of it as it is read. Each score counts
/// once on its board, each payment is reported once and its goods reach the save once, each claim that has its row is
/// paid and stands for a prize that the server decided, each duel that the game judged a win paid once, each gift
/// between team mates leaves its sender once, reaches its receiver once, and is on the server once, each gift code's
/// gift reaches the save once, and each request to the team is counted once in the save and on the server.
class Book {
public:
    /// Follows the game from the first frame of each of its main scenes, so that what a start settles is booked too.
    explicit Book(Recorder& recorder);

    // Each throws at the first delivery that is missing or doubled, once the game has nothing left to send.
    void CheckScores();
    void CheckPayments();
    void CheckClaims();
    void CheckGoods();
    void CheckDuels();
    /// The daily wheel pays once a day, also when the game is killed or its save taken from the server.
    void CheckDailySpins();
    /// Each gift that the player took, took back, sent or gave in answer to a request is one row on the server, and
    /// what it moved moved once.
    void CheckGifts();
    /// Each request for a material or a card that the server carried out is one row of the team's chat, and one in
    /// the save's count of requests; one that it refused is in neither.
    void CheckRequests();

    /// Notes what the save holds after each step: the daily wheel's turns.
    void Watch();

    /// How many scores the book has followed.
    int Scores() const { return scores; }
    /// How many gifts the player took from team mates, and how many they sent or gave.
    int GiftsTaken() const { return static_cast<int>(taken.size()); }
    int GiftsSent() const { return static_cast<int>(sent.size()); }
    /// How many requests for a material or a card the server carried out, at the last check.
    int Requests() const { return requests; }

    /// What the player holds of each kind of good, as the save keeps it: each balance, and beside those of elixir and
    /// experience the totals that every grant of them raises.
    using Holdings = std::map<std::string, int64_t>;
    static Holdings HoldingsOf(const game::MainSaveData& save);

private:
    std::string Server(const std::string& sql) const;
    /// Tells, at the next check, of each holding that `goods` should have changed and that changed by another amount.
    void Moved(const std::string& what, const Holdings& before, const Holdings& goods);
    /// The goods by the holding that they raise, with credit as the save counts it.
    Holdings Raises(const std::vector<game::Reward>& goods, const std::function<int64_t(int64_t)>& credit) const;
    /// Tells, at the next check, of each holding that moved otherwise than `moves` says, none left out.
    void MovedExactly(const std::string& what, const Holdings& before, const Holdings& moves);
    /// What the calls of an operator's edit add, by the holding that they raise.
    Holdings GoodsOfCalls(const game::SaveEdit& edit) const;
    /// Around the reading of each answer: what it moved in the save, set against what the ledger's entry of it says;
    /// and around what each post moves, set against what its letter says.
    void Audited(const game::Outbox::Letter& letter, const game::Outbox::Answer& answer, game::Outbox::Audit audit);
    void AuditedPost(const game::Outbox::Letter& letter, const game::MainSaveData& before);
    /// What the ledger's entry of a letter that pays or costs moves in the save that reads it, from the save as it
    /// was just before; and what the book learns of it.
    struct Entry;
    Holdings Expected(const Entry& entry, const game::MainSaveData& before, bool handed);
    /// What the entry's letter takes from the save at its post, or as another save's letter is taken in, as far as
    /// the save holds it; a kind that costs and that the book cannot follow fails.
    Holdings CostOf(const Entry& entry, const game::MainSaveData& before, bool handed);
    Holdings GiftCostOf(const Entry& entry, const game::MainSaveData& before, bool handed) const;
    Holdings GiftOf(const Entry& entry);
    Holdings TakeOf(const Entry& entry);
    Holdings ClaimOf(const Entry& entry);
    Holdings CodeOf(const Entry& entry, const game::MainSaveData& before) const;
    Holdings EditOf(const Entry& entry, const game::MainSaveData& before) const;
    Holdings PriceOf(const Entry& entry) const;
    Holdings ConversionOf(const Entry& entry, const game::MainSaveData& before) const;
    /// Hears what the outbox reads and posts in a game whose main scene has begun since the last call.
    void Follow();
    /// Begins a run of the book's own with a main scene that it has not seen: what was read or granted in another
    /// scene's save may be read or granted again in this one's.
    void BeginRun();
    /// Notes the present for coming back that this run paid, from its panel, and forgets those that the save lost.
    void NotePresent();

    /// What the grant of one payment put into the save, as far as the save keeps a total of it.
    struct Grant {
        std::string seller;
        int64_t elixir = 0;
        int64_t xp = 0;
    };
    /// What a grant of the purchase puts into the totals that the save keeps.
    static Grant GrantOf(const game::Purchase& purchase);
    /// At the end of a grant, which the post of its declaration makes.
    void Granting(const game::Purchase& purchase, const Holdings& before);
    /// Once the game has given its save up to another device: the "last" scores that wait in it.
    void NoteGivenUp(const game::MainSaveData& save);
    /// As a game starts from its save: the scores that left and never arrived, whose letters went with a lost file.
    void NoteLostWithFile(const game::MainSaveData& save);

    Recorder& recorder;
    int scores = 0;
    int requests = 0;
    /// The save as it stood when the reading of each answer, or what each post moves, began, by the letter's id.
    std::map<std::string, game::MainSaveData> readingBefore;
    /// The letters whose answers the game that runs now has read: none may be read twice in one run.
    std::set<std::string> readNow;
    /// The claims paid as credit, by league and number, with the amount that each claimed.
    std::map<std::string, int64_t> credited;
    /// The payments granted by the game that runs now: none may be granted twice in one run.
    std::set<std::string> grantedNow;
    /// Goods that did not reach the save as they should have, told at the next check.
    std::vector<std::string> missed;
    /// The gifts that the player took, or took back, by id, with the key of the errand and whether it took one back.
    std::map<int64_t, std::pair<std::string, bool>> taken;
    /// The keys of the errands that sent a pack or gave an item, which the server agreed to.
    std::set<std::string> sent;
    /// When the daily wheel may turn again, after each turn that the save still holds, oldest first.
    std::vector<game::DateTime> dailySpins;
    /// The ids of the "last" scores that waited in a save given up to the device that took the account over. Nothing
    /// sends them: sent late, they would put an older score back over the newer one of the device that plays now.
    std::set<std::string> lastScoresGivenUp;
    /// The ids of the scores that never reached the server and went with the file that held their letters.
    std::set<std::string> scoresLost;
    /// A present for coming back that this run paid.
    struct Present {
        int64_t elixir = 0;
        int64_t xp = 0;
    };
    /// Oldest first.
    std::vector<Present> presents;
    /// Whether the present of the game that runs now has been noted.
    bool presentSeen = false;
    /// The save's counts of requests for materials and for cards when the book first saw it.
    std::optional<std::pair<int64_t, int64_t>> requestsBefore;
};

}  // namespace soak
