#include "tools/soak/book.h"

#include <nlohmann/json.hpp>

#include <set>

#include "game/core/backend/outbox.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"
#include "game/slot/wallet/wallets.h"
#include "game/social/duel/duel_rules.h"
#include "game/social/duel/new_duel_manager.h"
#include "game/startup/accounts/device_lock.h"
#include "game/startup/config_save_data.h"
#include "game/startup/scene_names.h"
#include "game/store/purchase/purchase_grants.h"
#include "game/store/purchase/purchase_ledger.h"

namespace soak {
namespace {

constexpr std::string_view scorePath = "/function/submit_score";

/// One score that the game meant to send: every copy under one id is the same score.
struct Score {
    std::string board;
    int64_t value = 0;
    std::string method;
    /// Whether the gateway carried it out, or refused it, at one of its tries.
    bool done = false;
    bool refused = false;
    /// Whether it was left unsent in a save given up, which the rules drop it with.
    bool givenUp = false;

    void Answered(int status) {
        constexpr int ok = 200, lowestRefusal = 400, expiredToken = 401, lowestFailure = 500;
        done = done || status / 100 == ok / 100;
        // A token that has expired is renewed, and the request sent again.
        refused = refused || (status >= lowestRefusal && status < lowestFailure && status != expiredToken);
    }
};

/// The daily wheel turns again a day after its last turn, less a minute, so that a player who comes at the same hour
/// each day finds it ready.
constexpr auto dailySpinPeriod = std::chrono::minutes(24 * 60 - 1);

/// The seller of credit packs, whose grants the save counts.
constexpr auto chargeSeller = "charge";

std::string PaymentOf(const game::Purchase& purchase) {
    return purchase.reference.empty() ? fmt::format("credit {}", purchase.id) : purchase.reference;
}

game::PurchaseLedger LedgerOf(const game::MainSaveData& save) {
    return save.PendingPurchases.empty() ? game::PurchaseLedger()
                                         : game::FromJson<game::PurchaseLedger>(save.PendingPurchases);
}

int64_t Combined(const std::string& method, int64_t stored, int64_t value) {
    if (method == "max") return std::max(stored, value);
    return method == "sum" ? stored + value : value;
}

}  // namespace

void Book::CheckScores() {
    // Copies under one id are one score; a request without an id is a score of its own each time it leaves.
    std::vector<Score> meant;
    std::map<std::string, size_t> byId;
    for (const auto& sent : recorder.world.Current().network.sent) {
        if (sent.path != scorePath) continue;
        const auto known = sent.requestId.empty() ? byId.end() : byId.find(sent.requestId);
        if (known != byId.end()) {
            meant[known->second].Answered(sent.status);
            continue;
        }
        const nlohmann::json body = nlohmann::json::parse(sent.body);
        meant.push_back({body.at("p_leaderboard_id").get<std::string>(), body.at("p_score").get<int64_t>(),
                         body.at("p_update_type").get<std::string>()});
        meant.back().givenUp = lastScoresGivenUp.contains(sent.requestId);
        meant.back().Answered(sent.status);
        if (!sent.requestId.empty()) byId[sent.requestId] = meant.size() - 1;
    }
    scores = static_cast<int>(meant.size());

    std::map<std::string, std::optional<int64_t>> boards;
    for (const Score& score : meant) {
        std::optional<int64_t>& total = boards[score.board];
        // A refused score changes nothing, nor does a "last" that a save given up kept; one that never arrived is
        // owed all the same.
        if ((score.refused || score.givenUp) && !score.done) continue;
        total = total ? Combined(score.method, *total, score.value) : score.value;
    }
    for (const auto& [board, total] : boards) {
        const std::string stored =
            Server(fmt::format("select coalesce((select score::text from leaderboard_scores where leaderboard_id = "
                               "'{}' and user_id = $me), "
                               "'none')",
                               game::Replace(board, "'", "''")));
        const std::string wanted = total ? std::to_string(*total) : "none";
        if (stored != wanted) {
            recorder.Do(
                "expect sql \"select score from leaderboard_scores where leaderboard_id = '{}' and user_id = "
                "$me\" == {}",
                board, wanted);
        }
    }
}

void Book::NoteGivenUp(const game::MainSaveData& save) {
    if (save.Outbox.empty()) return;
    for (const game::Outbox::Letter& letter : game::FromJson<std::vector<game::Outbox::Letter>>(save.Outbox)) {
        if (letter.Path != scorePath) continue;
        const nlohmann::json body = nlohmann::json::parse(letter.Body);
        if (body.at("p_update_type").get<std::string>() == "last") lastScoresGivenUp.insert(letter.Id);
    }
}

void Book::CheckPayments() {
    // The game reports each payment with the number of payments so far: a number seen twice is a report kept twice.
    const std::string doubled = Server(
        "select count(*) - count(distinct buy_number) from purchase_list where buyer_id = $me and purchase_type = "
        "'Real'");
    if (doubled != "0") {
        recorder.Do(
            "expect sql \"select count(*) - count(distinct buy_number) from purchase_list where buyer_id = $me and "
            "purchase_type = 'Real'\" == 0");
    }
    const game::MainSaveData& save = recorder.world.Current().Save();
    if (save.BuyCount == 0) return;
    const std::string last = Server(
        "select coalesce(max(buy_number), 0) from purchase_list where buyer_id = $me and purchase_type = 'Real'");
    if (last != std::to_string(save.BuyCount)) {
        recorder.Do(
            "expect sql \"select coalesce(max(buy_number), 0) from purchase_list where buyer_id = $me and "
            "purchase_type = 'Real'\" == {}",
            save.BuyCount);
    }
}

void Book::CheckClaims() {
    // A claim of credit whose row is on the server and whose mark is still in the settings was never paid.
    const std::string rows = Server(
        "select coalesce(string_agg(format('pClaimSent-%s-%s', leaguetype, leaguenumber), ' '), '') "
        "from \"WinnerData\" where userid = $me and requestcharge = 'chargeGet'");
    for (const std::string& key : game::Split(rows, " ", game::EmptyPieces::Drop)) {
        if (recorder.world.Current().Runtime().prefs.HasKey(key)) recorder.Do("expect setting.{} == none", key);
    }
    // Each claim stands for a prize that the server decided, and only one: a lottery's for a draw that named the
    // player, a board's for the rank that the board gives, and never both as credit and as money.
    const std::string unsound =
        "select count(*) from private.claim_check where userid = $me and verdict not in ('ok', 'check the amount')";
    if (Server(unsound) != "0") recorder.Do("expect sql \"{}\" == 0", unsound);
}

void Book::CheckDuels() {
    // The game judges each duel once the server has settled it, and pays a win in the write that marks it judged.
    const drive::Player& player = recorder.world.Current();
    if (player.Runtime().SceneName() != game::MainScene) return;
    const int unlockActCount = player.Runtime().CurrentScene()->Get<game::NewDuelManager>().Config().duelUnlockActCount;
    const game::MainSaveData& save = player.Save();
    const std::string judged = Server(fmt::format(
        "select coalesce(string_agg(concat_ws(' ', own.score, own.try_count, other.score, other.try_count), ','), '') "
        "from private.duels duel join private.duel_sides own on own.duel_id = duel.id and own.player_id = $me "
        "join private.duel_sides other on other.duel_id = duel.id and other.seat <> own.seat "
        "where duel.settled and duel.id <= {}",
        save.duelLat));
    int wins = 0;
    for (const std::string& duel : game::Split(judged, ",", game::EmptyPieces::Drop)) {
        const std::vector<std::string> tallies = game::Split(duel, " ");
        const auto number = [&](size_t at) { return game::TryParse<int64_t>(tallies.at(at)).value(); };
        const game::DuelTally own{number(0), static_cast<int>(number(1))};
        const game::DuelTally opponent{number(2), static_cast<int>(number(3))};
        wins += game::JudgeDuel(own, opponent, unlockActCount) == game::DuelOutcome::Win ? 1 : 0;
    }
    if (save.duelWin != wins) recorder.Do("expect save.duelWin == {}", wins);
}

void Book::CheckDailySpins() {
    for (size_t spin = 1; spin < dailySpins.size(); ++spin) {
        const game::DateTime before = dailySpins[spin - 1] - dailySpinPeriod,
                             after = dailySpins[spin] - dailySpinPeriod;
        if (after - before < dailySpinPeriod) {
            throw drive::Failure(fmt::format("the daily wheel paid at {} and again at {}, in less than a day",
                                             before.ToString(), after.ToString()));
        }
    }
}

void Book::Watch() {
    const drive::Player& player = recorder.world.Current();
    if (!player.Running() || player.Runtime().SceneName() != game::MainScene) return;
    // A game that has ended has let go of its listener; the one that now runs gets its own.
    if (!following || following.use_count() == 1) {
        following = std::make_shared<int>();
        engine::Scene& scene = *player.Runtime().CurrentScene();
        scene.Get<game::PurchaseGrants>().OnGranted(
            [this, held = following](const game::Purchase& purchase) { Granting(purchase); });
        scene.Get<game::Wallets>().OnCoinsChanged([this, held = following] {
            coinsBefore = std::exchange(coins, recorder.world.Current().Save().CurrentCoin);
        });
    }
    coins = player.Save().CurrentCoin;
    // Each turn of the daily wheel moves its next time on, in the write that pays it. A time that goes back is that
    // of a save which never held the later turns, such as one that a kill ended before it was written.
    if (const auto next = game::DateTime::TryParse(player.Save().TimeDailyGift)) {
        while (!dailySpins.empty() && dailySpins.back() > *next) dailySpins.pop_back();
        if (dailySpins.empty() || dailySpins.back() < *next) dailySpins.push_back(*next);
    }
    // A grant during a start may come before the listener: it waits in the ledger until an upload has carried it.
    const game::PurchaseLedger ledger = LedgerOf(player.Save());
    for (const game::GrantedPurchase& grant : ledger.unsaved) Booked(grant.purchase, true);
    for (const game::Purchase& purchase : ledger.paid) Booked(purchase, false);
    if (player.Runtime().CurrentScene()->Get<game::DeviceLock>().Stopped()) NoteGivenUp(player.Save());
}

void Book::Booked(const game::Purchase& purchase, bool granted) {
    // A payment seen in the ledger is known before its multiplier is drawn; its grant says what it bought.
    if (!granted && grants.contains(PaymentOf(purchase))) return;
    Grant grant{.seller = purchase.order.seller, .granted = granted};
    const bool deliverable = !purchase.order.seller.empty() || !purchase.order.goods.empty();
    for (const game::Reward& good : purchase.order.goods) {
        const int64_t amount = deliverable ? game::SaturatingMultiply(good.amount, purchase.multipleNumber) : 0;
        if (good.kind == game::RewardKind::Elixir) grant.elixir += amount;
        if (good.kind == game::RewardKind::Xp && amount > 0) grant.xp += amount;
    }
    grants[PaymentOf(purchase)] = grant;
}

void Book::Granting(const game::Purchase& purchase) {
    Booked(purchase, true);
    // The goods of a pack that no seller delivers are paid one kind after the other, and coins are one payment.
    if (!purchase.order.seller.empty()) return;
    int64_t paid = 0;
    for (const game::Reward& good : purchase.order.goods) {
        if (good.kind == game::RewardKind::Coin) paid += game::SaturatingMultiply(good.amount, purchase.multipleNumber);
    }
    if (paid <= 0 || coins - coinsBefore == paid) return;
    coinsMissed = fmt::format("{} granted {} coins, and the balance went from {} to {}", purchase.productId, paid,
                              coinsBefore, coins);
}

void Book::CheckGoods() {
    if (!coinsMissed.empty()) throw drive::Failure(std::exchange(coinsMissed, ""));
    // Each payment that has been granted, and is not being granted again after a restart, counts once in the totals
    // that the save keeps beside its balances: a grant lost with its save, or made twice, shows in them.
    const game::MainSaveData& save = recorder.world.Current().Save();
    const game::PurchaseLedger ledger = LedgerOf(save);
    std::set<std::string> owed;
    for (const auto& purchases : {ledger.paid, ledger.showing}) {
        for (const game::Purchase& purchase : purchases) owed.insert(PaymentOf(purchase));
    }
    int64_t elixir = 0, xp = 0, credits = 0;
    for (const auto& [payment, grant] : grants) {
        if (!grant.granted || owed.contains(payment)) continue;
        elixir += grant.elixir;
        xp += grant.xp;
        credits += grant.seller == chargeSeller ? 1 : 0;
    }
    const std::array<std::pair<const char*, int64_t>, 3> totals{
        {{"ElixirAddBuy", elixir}, {"XpAddBuy", xp}, {"BuyCountCharge", credits}}};
    for (const auto& [field, wanted] : totals) {
        if (save.GetField(field) != std::to_string(wanted)) recorder.Do("expect save.{} == {}", field, wanted);
    }
}

std::string Book::Server(const std::string& sql) const {
    const std::string& me = recorder.world.Current().Save().uId;
    return recorder.world.backend.Sql(game::Replace(sql, "$me", "'" + me + "'"));
}

}  // namespace soak
