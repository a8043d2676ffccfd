#include "tools/soak/book.h"

#include <nlohmann/json.hpp>

#include <set>

#include "game/core/backend/outbox.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"
#include "game/leagues/prizes/winner_data_manager.h"
#include "game/slot/materials.h"
#include "game/slot/slot_manager.h"
#include "game/social/codes/gift_code_manager.h"
#include "game/social/duel/duel_rules.h"
#include "game/social/duel/new_duel_manager.h"
#include "game/social/teams/gifts/gift_courier.h"
#include "game/social/teams/team_records.h"
#include "game/startup/accounts/device_lock.h"
#include "game/startup/accounts/save_extra_manager.h"
#include "game/startup/config_save_data.h"
#include "game/startup/scene_names.h"
#include "game/store/cards/album.h"
#include "game/store/purchase/purchase_grants.h"
#include "game/store/purchase/purchase_ledger.h"
#include "game/store/wallets/charge_manager.h"
#include "tools/soak/kind_bookings.h"

namespace soak {
namespace {

/// Marks a main scene whose run the book has begun: each run of the game, and each main scene that begins in place,
/// loads the save afresh.
struct Followed {};
/// Marks a main scene for which the book has set the outbox's auditor.
struct AuditorSet {};

constexpr std::string_view scorePath = "/function/submit_score";

/// One score that the game meant to send: every copy under one id is the same score.
struct Score {
    std::string board;
    int64_t value = 0;
    std::string method;
    /// Whether the gateway carried it out, or refused it, at one of its tries.
    bool done = false;
    bool refused = false;
    /// Whether it was left unsent in a save given up, which the rules drop it with, or never arrived and went with a
    /// lost file.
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
/// The seller of token packs, which only counts them.
constexpr auto tokenSeller = "tokens";

/// A payment with credit is known by the id drawn for it, which the server holds it under.
constexpr std::string_view creditPayment = "credit ";

std::string PaymentOf(const game::Purchase& purchase) {
    if (!purchase.reference.empty()) return purchase.reference;
    return fmt::format("{}{}", creditPayment,
                       purchase.payment.empty() ? std::to_string(purchase.id) : purchase.payment);
}

/// The longest that a payment booked from the ledger may wait for its grant once the faults have healed.
constexpr int mostSecondsForBookedPayments = 60;

/// Whether the save holds a payment that it booked from the ledger and has not granted yet.
bool AwaitsGrant(const game::MainSaveData& save) {
    return std::ranges::any_of(game::SavedPurchases.Of(save).paid, &game::Purchase::handedOver);
}

/// A save whose next turn of the daily wheel is empty, or a single character, holds no turn, as the rules read it.
bool HoldsNoDailySpin(const std::string& next) {
    return next.size() <= 1;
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
        meant.back().givenUp = lastScoresGivenUp.contains(sent.requestId) || scoresLost.contains(sent.requestId);
        meant.back().Answered(sent.status);
        if (!sent.requestId.empty()) byId[sent.requestId] = meant.size() - 1;
    }
    scores = static_cast<int>(meant.size());

    std::map<std::string, std::optional<int64_t>> boards;
    for (const Score& score : meant) {
        std::optional<int64_t>& total = boards[score.board];
        // A refused score changes nothing, nor does a "last" that a save given up kept, nor one that went unheard
        // with a lost file; one that never arrived and still waits is owed all the same.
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

void Book::NoteLostWithFile(const game::MainSaveData& save) {
    // A score that left the device and never arrived, and whose letter the save that starts now lacks, went with the
    // file that held it, and with the stars or points that it recorded: nothing sends it again, and the board owes it
    // nothing. One that the server carried out is on the board all the same, as its ledger says.
    std::set<std::string> waiting;
    for (const game::Outbox::Letter& letter : game::SavedLetters.Of(save)) waiting.insert(letter.Id);
    std::set<std::string> arrived, unheard;
    for (const auto& sent : recorder.world.Current().network.sent) {
        if (sent.path != scorePath || sent.requestId.empty()) continue;
        constexpr int ok = 200;
        if (sent.status / 100 == ok / 100) arrived.insert(sent.requestId);
        unheard.insert(sent.requestId);
    }
    std::vector<std::string> lost;
    for (const std::string& id : unheard) {
        if (!arrived.contains(id) && !waiting.contains(id) && !scoresLost.contains(id)) lost.push_back("'" + id + "'");
    }
    if (lost.empty()) return;
    const std::string settled = Server(
        fmt::format("select coalesce(string_agg(request_id, ' '), '') from private.settled_requests where user_id = "
                    "$me and request_id in ({})",
                    game::Join(lost, ", ")));
    const std::vector<std::string> held = game::Split(settled, " ", game::EmptyPieces::Drop);
    for (const std::string& quoted : lost) {
        const std::string id = quoted.substr(1, quoted.size() - 2);
        if (std::ranges::find(held, id) == held.end()) scoresLost.insert(id);
    }
}

void Book::NoteGivenUp(const game::MainSaveData& save) {
    for (const game::Outbox::Letter& letter : game::SavedLetters.Of(save)) {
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
    // A payment that a run whose file was lost granted and reported comes back from the ledger booked, and is counted
    // here once this run grants it, which waits for the store's first check of the run: the book gives that a while.
    const drive::Player& player = recorder.world.Current();
    for (int second = 0; second < mostSecondsForBookedPayments && player.Running() && AwaitsGrant(player.Save());
         ++second) {
        recorder.Do("wait 1s");
    }
    const game::MainSaveData& save = player.Save();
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
    // Each claim of credit on the server was paid as credit once, by the amount that it claimed, and the game paid
    // none that the server does not hold.
    std::vector<std::string> paid;
    for (const auto& [prize, amount] : credited) paid.push_back(fmt::format("{}:{}", prize, amount));
    std::ranges::sort(paid);
    const std::string claimed =
        "select coalesce(string_agg(leaguetype || '-' || leaguenumber || ':' || rewardamount, ' ' order by "
        "convert_to(leaguetype || '-' || leaguenumber || ':' || rewardamount, 'UTF8')), '') from \"WinnerData\" "
        "where userid = $me and requestcharge = 'chargeGet'";
    if (Server(claimed) != game::Join(paid, " ")) {
        throw drive::Failure(fmt::format("the claims of credit on the server are \"{}\", and those paid \"{}\"",
                                         Server(claimed), game::Join(paid, " ")));
    }
    // The ledger holds at most one claim of each prize that the server recorded, whatever the requests that asked.
    const std::string twice =
        "select coalesce(string_agg(prize, ' ' order by prize), '') from (select letter->'note'->>'leagueType' || '-' "
        "|| (letter->'note'->>'leagueNumber') as prize from private.settled_requests where user_id = $me and kind = "
        "'claim' and status / 100 = 2 and answer = 'true' group by 1 having count(*) > 1) as claims";
    if (const std::string prizes = Server(twice); !prizes.empty()) {
        throw drive::Failure(fmt::format("the ledger recorded the claims of {} more than once", prizes));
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

Book::Book(Recorder& recorder) : recorder(recorder) {
    for (const game::LetterKind& kind : game::LetterKinds()) {
        if (PaysOrCosts(kind) && BookingOf(kind.name) == nullptr) {
            throw std::logic_error(fmt::format("the book does not say how it follows the kind '{}'", kind.name));
        }
    }
    recorder.world.afterFrame = [this] { Follow(); };
}

void Book::BeginRun() {
    const drive::Player& player = recorder.world.Current();
    if (!player.Running() || player.Runtime().SceneName() != game::MainScene) return;
    engine::Scene& scene = *player.Runtime().CurrentScene();
    if (scene.Find<Followed>() != nullptr) return;
    scene.Add<Followed>();
    presentSeen = false;
    grantedNow.clear();
    readNow.clear();
    readingBefore.clear();
    NoteLostWithFile(player.Save());
    if (!requestsBefore) requestsBefore.emplace(player.Save().mineItemDonateTotal, player.Save().cardItemDonateTotal);
}

void Book::Follow() {
    const drive::Player& player = recorder.world.Current();
    if (!player.Running() || player.Runtime().SceneName() != game::MainScene) return;
    NotePresent();
    engine::Scene& scene = *player.Runtime().CurrentScene();
    BeginRun();
    if (scene.Find<AuditorSet>() != nullptr) return;
    scene.Add<AuditorSet>();
    // The outbox outlives a scene that restarts in place, so its auditor holds nothing of this one's.
    scene.Get<game::slotManager>().game.Outbox().SetAuditor(
        [this](const game::Outbox::Letter& letter, const game::Outbox::Answer& answer, game::Outbox::Audit audit) {
            Audited(letter, answer, audit);
        });
}

void Book::Watch() {
    const drive::Player& player = recorder.world.Current();
    if (!player.Running() || player.Runtime().SceneName() != game::MainScene) return;
    Follow();
    // Each turn of the daily wheel moves its next time on, in the write that pays it. A time that goes back is that
    // of a save which never held the later turns, such as one that a kill ended before it was written, or an older
    // copy of the file from before the first turn: the turn and its coins went with the file that held them.
    if (HoldsNoDailySpin(player.Save().TimeDailyGift)) {
        dailySpins.clear();
    } else if (const auto next = game::DateTime::TryParse(player.Save().TimeDailyGift)) {
        while (!dailySpins.empty() && dailySpins.back() > *next) dailySpins.pop_back();
        if (dailySpins.empty() || dailySpins.back() < *next) dailySpins.push_back(*next);
    }
    if (player.Runtime().CurrentScene()->Get<game::DeviceLock>().Stopped()) NoteGivenUp(player.Save());
}

void Book::NotePresent() {
    const drive::Player& player = recorder.world.Current();
    if (presentSeen) return;
    // The present is paid as its panel is filled, once in a run, and the panel's rows show what it paid.
    const ui::Stage& stage = player.Runtime().stage;
    const ui::Widget* gifts = stage.Find("ComebackGift.gifts");
    if (gifts == nullptr || gifts->Appearance().count == 0) return;
    presentSeen = true;
    Present present;
    for (int row = 0; row < gifts->Appearance().count; ++row) {
        const ui::Widget* icon = stage.Find(fmt::format("ComebackGift.gifts.{}.icon", row));
        const ui::Widget* amount = stage.Find(fmt::format("ComebackGift.gifts.{}.text", row));
        if (icon == nullptr || amount == nullptr) continue;
        const auto paid = static_cast<int64_t>(amount->Appearance().value);
        if (icon->Appearance().picture == game::PictureOf(game::RewardKind::Xp)) present.xp += paid;
        if (icon->Appearance().picture == game::PictureOf(game::RewardKind::Elixir)) present.elixir += paid;
    }
    presents.push_back(present);
}

Book::Grant Book::GrantOf(const game::Purchase& purchase) {
    Grant grant{.seller = purchase.order.seller};
    const bool deliverable = !purchase.order.seller.empty() || !purchase.order.goods.empty();
    for (const game::Reward& good : purchase.order.goods) {
        const int64_t amount = deliverable ? game::SaturatingMultiply(good.amount, purchase.multipleNumber) : 0;
        if (good.kind == game::RewardKind::Elixir) grant.elixir += amount;
        if (good.kind == game::RewardKind::Xp && amount > 0) grant.xp += amount;
    }
    return grant;
}

void Book::Granting(const game::Purchase& purchase, const Holdings& before) {
    const std::string payment = PaymentOf(purchase);

    if (!grantedNow.insert(payment).second) {
        missed.push_back(fmt::format("{} ({}) was granted twice by one run of the game", purchase.productId, payment));
    }
    // The goods of a pack are all that it pays; a seller of its own may pay more, which only its books know, save
    // for the credit of a credit pack and the count of a token pack.
    const std::string& seller = purchase.order.seller;
    if (!seller.empty() && seller != chargeSeller && seller != tokenSeller) return;
    const auto& credit = recorder.world.Current().Runtime().CurrentScene()->Get<game::ChargeManager>();
    std::vector<game::Reward> goods = purchase.order.goods;
    for (game::Reward& good : goods) good.amount = game::SaturatingMultiply(good.amount, purchase.multipleNumber);
    Holdings raises = Raises(goods, [&](int64_t amount) { return credit.InTomans(static_cast<double>(amount)); });
    if (seller == chargeSeller) {
        raises["credit"] += credit.InTomans(game::TryParse<double>(purchase.order.payload).value_or(purchase.price));
    }
    Moved(fmt::format("{} ({})", purchase.productId, payment), before, raises);
}

Book::Holdings Book::HoldingsOf(const game::MainSaveData& save) {
    // Elixir is added without a cap, however full the balance is already, and only the hourly refill stops at the
    // village's maximum; so a grant raises the balance by its whole amount, as it raises the total of all added.
    Holdings held{{"coins", save.CurrentCoin},
                  {"elixir", game::MireUtility::StrToLong(save.CurrentElixir)},
                  {"elixir added", save.ElixirAddTotal},
                  {"xp", save.XpCurrent},
                  {"xp added", save.XpAddTotal},
                  {"food", save.FoodCount},
                  {"tokens", save.TokenWheel},
                  {"credit", save.ChargeAmount},
                  {"rubies", save.RubyCount},
                  {"chests", save.chestOpenCount}};
    for (int number = 0; number < game::MaterialCount; ++number) {
        held[game::PictureOf(game::MaterialKind(number))] = game::MaterialStock(save, number);
    }
    // A list that an edit emptied is filled again as a card is added to it.
    for (size_t card = 0; card < static_cast<size_t>(game::AlbumSize); ++card) {
        held[fmt::format("card {}", card)] = card < save.cardFound.size() ? save.cardFound[card] : 0;
    }
    return held;
}

Book::Holdings Book::Raises(const std::vector<game::Reward>& goods,
                            const std::function<int64_t(int64_t)>& credit) const {
    using enum game::RewardKind;
    Holdings raises;
    for (const game::Reward& good : goods) {
        if (good.amount <= 0) continue;
        switch (good.kind) {
            case Coin: raises["coins"] += good.amount; break;
            case Elixir:
                raises["elixir"] += good.amount;
                raises["elixir added"] += good.amount;
                break;
            case Xp:
                raises["xp"] += good.amount;
                raises["xp added"] += good.amount;
                break;
            case Food: raises["food"] += good.amount; break;
            case Token: raises["tokens"] += good.amount; break;
            case Charge: raises["credit"] += credit(good.amount); break;
            case Ruby: raises["rubies"] += good.amount; break;
            case Chest: raises["chests"] += good.amount; break;
            case Card: raises[fmt::format("card {}", good.variant)] += good.amount; break;
            default: raises[game::PictureOf(good.kind)] += good.amount; break;
        }
    }
    return raises;
}

void Book::Moved(const std::string& what, const Holdings& before, const Holdings& goods) {
    const Holdings after = HoldingsOf(recorder.world.Current().Save());
    // A chest deals cards of its own choosing.
    const bool dealt = goods.contains("chests");
    for (const auto& [holding, amount] : goods) {
        if (dealt && holding.starts_with("card ")) continue;
        const auto was = before.find(holding), is = after.find(holding);
        const std::string moved = fmt::format("{} {} {}", amount < 0 ? "took" : "paid", std::abs(amount), holding);
        if (was == before.end() || is == after.end()) {
            missed.push_back(fmt::format("{} {}, which the save does not keep", what, moved));
        } else if (is->second - was->second != amount) {
            missed.push_back(
                fmt::format("{} {}, and the save went from {} to {}", what, moved, was->second, is->second));
        }
    }
}

Book::Holdings Book::GoodsOfCalls(const game::SaveEdit& edit) const {
    // The calls that add goods; the rest only show what the edit set.
    using enum game::EditCall;
    const auto& credit = recorder.world.Current().Runtime().CurrentScene()->Get<game::ChargeManager>();
    std::vector<game::Reward> goods;
    Holdings credited;
    for (const game::SaveEdit::Call& call : edit.calls) {
        switch (call.what) {
            case Coins: goods.push_back({game::RewardKind::Coin, call.value}); break;
            case Elixir: goods.push_back({game::RewardKind::Elixir, call.value}); break;
            case PetXp: goods.push_back({game::RewardKind::Xp, call.value}); break;
            case PetFood: goods.push_back({game::RewardKind::Food, game::Saturate<int>(call.value)}); break;
            case Tokens: goods.push_back({game::RewardKind::Token, game::Saturate<int>(call.value)}); break;
            case Charge:
            case DirectCharge:
                credited["credit"] += credit.InTomans(static_cast<double>(game::Saturate<int>(call.value)));
                break;
            default: break;
        }
    }
    Holdings raises = Raises(goods, [](int64_t tomans) { return tomans; });
    for (const auto& [holding, amount] : credited) raises[holding] += amount;
    return raises;
}

void Book::MovedExactly(const std::string& what, const Holdings& before, const Holdings& moves) {
    const Holdings after = HoldingsOf(recorder.world.Current().Save());
    // A chest deals cards of its own choosing.
    const bool dealt = moves.contains("chests");
    for (const auto& [holding, amount] : moves) {
        if (!after.contains(holding))
            missed.push_back(fmt::format("{} moved {} {}, which the save does not keep", what, amount, holding));
    }
    for (const auto& [holding, is] : after) {
        if (dealt && holding.starts_with("card ")) continue;
        const auto was = before.find(holding);
        const auto wanted = moves.find(holding);
        const int64_t moved = is - (was == before.end() ? 0 : was->second);
        const int64_t meant = wanted == moves.end() ? 0 : wanted->second;
        if (moved != meant) {
            missed.push_back(fmt::format("{} should have moved {} by {}, and the save went from {} to {}", what,
                                         holding, meant, was == before.end() ? 0 : was->second, is));
        }
    }
}

void Book::CheckGoods() {
    if (!missed.empty()) {
        const std::string told = game::Join(missed, "; ");
        missed.clear();
        throw drive::Failure(told);
    }
    // The server holds each grant as it was made, with the wheel's multiplier, under its purchase's first order: the
    // totals that the save keeps beside its balances are what those grants add up to, whichever copy of the save plays
    // on. A grant lost with its file and not made again, or made twice, shows in them; one that the save is granting
    // again after a restart still waits in its ledger of purchases.
    const game::MainSaveData& save = recorder.world.Current().Save();
    const game::PurchaseLedger ledger = game::SavedPurchases.Of(save);
    std::set<std::string> owed;
    for (const auto& purchases : {ledger.paid, ledger.showing}) {
        for (const game::Purchase& purchase : purchases) owed.insert(purchase.orders.begin(), purchase.orders.end());
    }
    int64_t elixir = 0, xp = 0, credits = 0;
    const std::string held = Server(
        "select coalesce(string_agg(order_id || ' ' || purchase::text, E'\\n' order by declared_at, order_id), '') "
        "from private.declared_payments where user_id = $me and channel = 'grant'");
    for (const std::string& row : game::Split(held, "\n", game::EmptyPieces::Drop)) {
        const size_t space = row.find(' ');
        if (owed.contains(row.substr(0, space))) continue;
        const Grant grant = GrantOf(game::FromJson<game::Purchase>(row.substr(space + 1)));
        elixir += grant.elixir;
        xp += grant.xp;
        credits += grant.seller == chargeSeller ? 1 : 0;
    }
    // The present for coming back adds its experience to the purchases' total, as it comes their road. It is the
    // device's own, which no server holds: a copy of the save that went back (an older file, the server's after a
    // spoiled one) holds only the presents paid into its own past, and a present that it pays again is another. So the
    // total is what the grants make with some of the presents that this run paid, each at most once.
    std::set<int64_t> presented{0};
    int64_t allPresents = 0;
    for (const Present& present : presents) {
        if (present.xp <= 0) continue;
        allPresents += present.xp;
        std::set<int64_t> more = presented;
        for (const int64_t sum : presented) more.insert(sum + present.xp);
        presented = std::move(more);
    }
    const int64_t heldXp = game::TryParse<int64_t>(save.GetField("XpAddBuy")).value_or(-1);
    if (!presented.contains(heldXp - xp)) recorder.Do("expect save.XpAddBuy == {}", xp + allPresents);
    const std::array<std::pair<const char*, int64_t>, 2> totals{
        {{"ElixirAddBuy", elixir}, {"BuyCountCharge", credits}}};
    for (const auto& [field, wanted] : totals) {
        if (save.GetField(field) != std::to_string(wanted)) recorder.Do("expect save.{} == {}", field, wanted);
    }
}

void Book::CheckGifts() {
    // Each gift that the game was told it took, or took back, is the row that the server marked so under its key.
    for (const auto& [gift, errand] : taken) {
        const auto& [key, back] = errand;
        const std::string sql = fmt::format(
            "select count(*) from party_gifts where id = {} and take_key = '{}' and donatestate = {} and {} = $me",
            gift, game::Replace(key, "'", "''"), back ? 4 : 2, back ? "senderid" : "getterid");
        if (Server(sql) != "1") recorder.Do("expect sql \"{}\" == 1", sql);
    }
    // Each pack or item that the server agreed to is one gift from the player under the errand's key.
    for (const std::string& key : sent) {
        const std::string sql = fmt::format("select count(*) from party_gifts where senderid = $me and send_key = '{}'",
                                            game::Replace(key, "'", "''"));
        if (Server(sql) != "1") recorder.Do("expect sql \"{}\" == 1", sql);
    }
    // And the other way round: each gift that the server holds as taken by the player, or sent, the game was told of,
    // so that its goods moved in the save; one that the game took for refused would have been paid back as well.
    std::vector<std::string> takes, sends;
    for (const auto& [gift, errand] : taken) takes.push_back(fmt::format("{}:{}", gift, errand.first));
    for (const std::string& key : sent) sends.push_back(key);
    // In the order of the gifts' ids, and of the keys' bytes.
    const std::array<std::pair<std::string, std::string>, 2> sides{
        {{"select coalesce(string_agg(id || ':' || coalesce(take_key, 'none'), ' ' order by id), '') from party_gifts "
          "where getterid = $me and donatestate = 2 or senderid = $me and donatestate = 4",
          game::Join(takes, " ")},
         {"select coalesce(string_agg(coalesce(send_key, 'none'), ' ' order by convert_to(coalesce(send_key, 'none'), "
          "'UTF8')), '') from party_gifts where senderid = $me",
          game::Join(sends, " ")}}};
    for (const auto& [sql, wanted] : sides) {
        if (Server(sql) != wanted) recorder.Do("expect sql \"{}\" == \"{}\"", sql, wanted);
    }
    // The save counts each pack that it passed on, and only those that reached the server.
    const std::string packs =
        "select count(*) from party_gifts where senderid = $me and donatetype in ('Elixir', 'Coin', 'Xp', 'Charge')";
    const game::MainSaveData& save = recorder.world.Current().Save();
    if (Server(packs) != std::to_string(save.GiftTeamCount)) {
        recorder.Do("expect sql \"{}\" == {}", packs, save.GiftTeamCount);
    }
    // A request that the player answered brings its gift, once the game has nothing left to send.
    const std::string unsent =
        "select count(*) from party_chat as request where reply_key like $me || '/%' and not exists (select from "
        "party_gifts as gift where gift.senderid = $me and $me || '/' || gift.send_key = request.reply_key)";
    if (Server(unsent) != "0") recorder.Do("expect sql \"{}\" == 0", unsent);
}

void Book::CheckRequests() {
    // Copies under one id are one request; the first answer that was carried out names its row.
    struct Request {
        std::string type;
        std::optional<int64_t> row;
    };
    std::vector<Request> made;
    std::map<std::string, size_t> byId;
    for (const auto& sent : recorder.world.Current().network.sent) {
        if (sent.path != "/function/party_chat_send_message") continue;
        const std::string type = nlohmann::json::parse(sent.body).at("p_event_type").get<std::string>();
        if (type != "item_request" && type != "card_request") continue;
        const auto known = sent.requestId.empty() ? byId.end() : byId.find(sent.requestId);
        Request& request = known != byId.end() ? made[known->second] : made.emplace_back(Request{type});
        if (known == byId.end() && !sent.requestId.empty()) byId[sent.requestId] = made.size() - 1;
        constexpr int ok = 200;
        if (sent.status / 100 == ok / 100 && !request.row) {
            request.row = nlohmann::json::parse(sent.answer).get<int64_t>();
        }
    }
    std::map<std::string, std::set<int64_t>> rows;
    for (const Request& request : made) {
        if (request.row) rows[request.type].insert(*request.row);
    }
    requests = static_cast<int>(rows["item_request"].size() + rows["card_request"].size());
    const game::MainSaveData& save = recorder.world.Current().Save();
    const auto [items, cards] = requestsBefore.value_or(std::pair<int64_t, int64_t>{});
    const std::array<std::tuple<const char*, const char*, int64_t>, 2> kinds{
        {{"item_request", "mineItemDonateTotal", items}, {"card_request", "cardItemDonateTotal", cards}}};
    for (const auto& [type, field, before] : kinds) {
        // The server holds each row that it answered, and none that it did not, whatever became of the team.
        const std::string sql = fmt::format(
            "select coalesce(string_agg(id::text, ' ' order by id), '') from party_chat where user_id = $me and "
            "event_type = '{}'",
            type);
        std::vector<std::string> wanted;
        for (const int64_t row : rows[type]) wanted.push_back(std::to_string(row));
        if (Server(sql) != game::Join(wanted, " ")) {
            recorder.Do("expect sql \"{}\" == \"{}\"", sql, game::Join(wanted, " "));
        }
        const int64_t count = before + std::ssize(rows[type]);
        if (save.GetField(field) != std::to_string(count)) recorder.Do("expect save.{} == {}", field, count);
    }
}

std::string Book::Server(const std::string& sql) const {
    const std::string& me = recorder.world.Current().Save().uId;
    return recorder.world.backend.Sql(game::Replace(sql, "$me", "'" + me + "'"));
}

}  // namespace soak
