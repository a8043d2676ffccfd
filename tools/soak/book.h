#pragma once

#include <set>

#include "game/core/dates.h"
#include "game/store/purchase/order.h"
#include "tools/soak/recorder.h"

namespace game {
struct MainSaveData;
}

namespace soak {

/// The run's own record of what reached the player, kept from the requests as they left the device and from the
/// server's rows, and set against the save and the server after each visit. Each score counts once on its board,
/// each payment is reported once and its goods reach the save once, each claim that has its row is paid and stands
/// for a prize that the server decided, and each duel that the game judged a win paid once.
class Book {
public:
    explicit Book(Recorder& recorder) : recorder(recorder) {}

    // Each throws at the first delivery that is missing or doubled, once the game has nothing left to send.
    void CheckScores();
    void CheckPayments();
    void CheckClaims();
    void CheckGoods();
    void CheckDuels();
    /// The daily wheel pays once a day, also when the game is killed or its save taken from the server.
    void CheckDailySpins();

    /// Follows the grants of a game that has started since the last call. Call it after each step.
    void Watch();

    /// How many scores the book has followed.
    int Scores() const { return scores; }

private:
    std::string Server(const std::string& sql) const;

    /// What the grant of one payment put into the save, as far as the save keeps a total of it.
    struct Grant {
        std::string seller;
        int64_t elixir = 0;
        int64_t xp = 0;
        /// False while it is known only from the ledger.
        bool granted = false;
    };
    void Booked(const game::Purchase& purchase, bool granted);
    /// At the end of a grant, when its coins are the latest change of the balance.
    void Granting(const game::Purchase& purchase);
    /// Once the game has given its save up to another device: the "last" scores that wait in it.
    void NoteGivenUp(const game::MainSaveData& save);

    Recorder& recorder;
    int scores = 0;
    /// By payment: the reference of its first payment through the channel, or its number when paid with credit.
    std::map<std::string, Grant> grants;
    /// The coin balance before and after its latest change, as the wallet reports each one.
    int64_t coinsBefore = 0;
    int64_t coins = 0;
    /// A grant whose coins did not reach the balance, told at the next check.
    std::string coinsMissed;
    /// When the daily wheel may turn again, after each turn that the save still holds, oldest first.
    std::vector<game::DateTime> dailySpins;
    /// Held also by the listener of the game that is followed, which lets go of it when the game ends.
    std::shared_ptr<int> following;
    /// The ids of the "last" scores that waited in a save given up to the device that took the account over. Nothing
    /// sends them: sent late, they would put an older score back over the newer one of the device that plays now.
    std::set<std::string> lastScoresGivenUp;
};

}  // namespace soak
