#include "tools/soak/soak.h"

#include <fstream>

#include "game/core/backend/outbox.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"
#include "game/startup/accounts/device_lock.h"
#include "game/startup/scene_names.h"
#include "tools/faults/matrix.h"

namespace soak {
namespace {

constexpr int visitsADay = 3;
constexpr int actionsAVisit = 120;
/// A thrifty player goes on until the elixir is spent; this only stops one who could go on for ever.
constexpr int mostThriftyActions = 2000;

/// Who wins a lottery follows from a hash of each player's id, and the ids are drawn anew in each run: the draws, and
/// the claims of their prizes, are left out of what two runs must share.
void LeaveOutDraws(faults::State& state) {
    state.rows.erase("public.leaderboard_lottery_results");
    if (const auto claims = state.rows.find("public.WinnerData"); claims != state.rows.end()) {
        std::erase_if(claims->second, [](const std::string& row) { return game::Contains(row, "Lottery\""); });
    }
}

}  // namespace

Soak::Soak(const Plan& plan)
    : recorder({.screens = plan.screens}),
      plan(plan),
      random(static_cast<uint64_t>(plan.seed)),
      bot(recorder, static_cast<uint64_t>(plan.seed) << 32, !plan.thrifty) {
    recorder.afterEach = [this] { book.Watch(); };
}

void Soak::Run() {
    Arrange();
    for (int day = 1; day <= plan.days; ++day) {
        for (int visit = 0; visit < visitsADay; ++visit) {
            if (visit > 0 || day > 1) {
                recorder.Do("quit");
                recorder.Do("skip {}h", 24 / visitsADay);
                recorder.Do("reseed");
            }
            Visit();
            arrivals.resize(static_cast<size_t>(recorder.world.Current().Save().VillageNumber), day);
        }
    }
    CheckRestart();
    MeasureLedger();
}

void Soak::MeasureLedger() {
    // A copy: the save goes with the game that quits.
    const std::string me = recorder.world.Current().Save().uId;
    const auto measure = [&] {
        const std::vector<std::string> figures = game::Split(
            recorder.world.backend.Sql(fmt::format("select count(*) || ' ' || coalesce(sum(pg_column_size(s.*)), 0) "
                                                   "from private.settled_requests s where user_id = '{}'",
                                                   game::Replace(me, "'", "''"))),
            " ");
        return Ledger{std::stoll(figures.at(0)), std::stoll(figures.at(1))};
    };
    ledger = measure();
    // The hourly prune, once the entries are older than it keeps them.
    recorder.Do("quit");
    recorder.Do("skip {}h", 31 * 24);
    std::ifstream prune("content/seed/content/90_settled_requests.sql");
    recorder.world.backend.Sql(std::string(std::istreambuf_iterator<char>(prune), {}));
    pruned = measure();
}

std::string Soak::FinalState() const {
    return finalState;
}

void Soak::Arrange() {
    constexpr std::array languages{"en", "fa", "ar"};
    recorder.Do("seed {}", plan.seed);
    recorder.Do("language {}", random.Pick(languages));
    recorder.Do("skip {}h", random.Range(0, 24 * 28));
    recorder.Do("reseed");
    if (plan.thrifty) return;
    prizes.Arrange();
    if (plan.seed % 4 == 0) return;

    constexpr std::array lateVillages{2, 5, 6, 8, 12, 12, 25, 47};
    recorder.Do("save VillageNumber={0} VillageNumberGift={0} UserVipType={0} CurrentSpineCount=500",
                random.Pick(lateVillages));
    recorder.Do("save CurrentCoin={} CurrentElixir={} TokenWheel={}", random.Range(0, 500'000'000),
                random.Range(0, 5'000), random.Range(0, 2'000));
}

void Soak::Visit() {
    recorder.Do("start");
    if (plan.thrifty) {
        recorder.Do("wait 3s");
        for (int action = 0; action < mostThriftyActions && bot.Progress(); ++action) CheckBalances();
    }
    // On some visits the player has heard of a gift code, and goes to type it.
    const int redeemAt = random.Range(0, actionsAVisit * 3);
    for (int action = 0; action < actionsAVisit && !plan.thrifty; ++action) {
        if (plan.faults) MaybeFault();
        prizes.MaybeGive();
        prizes.MaybeGiveFromTeam();
        if (action == redeemAt) bot.Redeem(random.Pick(Prizes::codes));
        if (action == actionsAVisit / 2) bot.TurnDailyWheel();
        if (action == actionsAVisit / 4 || action == actionsAVisit * 3 / 4) bot.VisitTeam();
        // In runs, since one random press seldom leads anywhere.
        if (action % 40 >= 6 || !bot.Progress()) bot.Wander();
        CheckBalances();
    }
    Heal();
    bot.Recover();
    Settle();
    Audit(false);
    faults::State state = faults::Capture(recorder.world, recorder.world.CurrentName());
    LeaveOutDraws(state);
    visits.push_back(faults::Dump(state));
}

void Soak::Audit(bool last) {
    if (!recorder.world.Current().Running()) return;
    const std::array<std::function<void()>, 9> parts{
        [&] { prizes.Check(last); },     [&] { book.CheckScores(); }, [&] { book.CheckPayments(); },
        [&] { book.CheckClaims(); },     [&] { book.CheckGoods(); },  [&] { book.CheckDuels(); },
        [&] { book.CheckDailySpins(); }, [&] { book.CheckGifts(); },  [&] { book.CheckRequests(); }};
    for (const auto& part : parts) {
        if (plan.thrifty && &part == &parts.front()) continue;
        try {
            part();
        } catch (const drive::Failure& failure) {
            if (!plan.keepGoing) throw;
            const std::string& played = recorder.Scenario();
            const std::string expected = played.substr(played.rfind('\n', played.size() - 2) + 1);
            misses.push_back(fmt::format("visit {}: {}: {}", visits.size() + 1, game::Trim(expected), failure.what()));
        }
    }
}

void Soak::Settle() {
    // A letter that got no answer goes again within 15 s, and the ledger is read each minute: one that still waits
    // after three minutes is never settled. A device that locks meanwhile keeps what waits with the save that it gave
    // up, until its player chooses to play here again (the bot never quits): the three minutes begin again there, in
    // the save that the server keeps.
    if (game::SavedLetters.Of(recorder.world.Current().Save()).empty()) return;
    if (!Locked()) recorder.Do("await save.Outbox == \"\" or DeviceLock.limitedPanel.shown == true within 3m");
    if (game::SavedLetters.Of(recorder.world.Current().Save()).empty() || !Locked()) return;
    recorder.Do("tap DeviceLock.playHereButton");
    recorder.Do("wait 1s");
    recorder.Do("start");
    recorder.Do("await save.Outbox == \"\" within 3m");
}

bool Soak::Locked() const {
    const drive::Player& player = recorder.world.Current();
    return player.Running() && player.Runtime().SceneName() == game::MainScene &&
           player.Runtime().CurrentScene()->Get<game::DeviceLock>().Stopped();
}

void Soak::MaybeFault() {
    constexpr std::array spoilers{"drop", "lose", "repeat", "delay"};
    constexpr std::array targets{"/", "/function/", "/table/", "/storage/"};
    const int roll = random.Range(0, 200);
    if (roll < 16) {
        const char* spoiler = random.Pick(spoilers);
        recorder.Do("fault {} {}", spoiler, random.Pick(targets));
    } else if (roll < 19) {
        recorder.Do("kill");
    } else if (roll < 21) {
        recorder.Do("skip {}m", random.Range(1, 600));
    } else if (roll < 23) {
        recorder.Do("{} off", roll == 21 ? "backend" : "net");
    } else if (roll < 27 && plan.storageFaults) {
        StorageFault(roll - 23);
    } else if (roll < 50 && !(recorder.world.backend.running && recorder.world.Current().network.online &&
                              !recorder.world.Current().storage.Blocked())) {
        Heal();
    }
}

void Soak::StorageFault(int roll) {
    enum Kind { KeepCopy, Spoil, PutBackOlder, Unwritable };
    switch (static_cast<Kind>(roll)) {
        case KeepCopy:
            recorder.Do("keep-file older save");
            copyKept = true;
            break;
        case Spoil: {
            const char* how = random.Range(0, 2) == 0 ? "garbage" : "cut";
            recorder.Do("kill");
            // A file that cannot be written cannot be spoiled either: the storage comes back first.
            Writable();
            // A new player's game may not have written its file yet.
            if (exists(recorder.world.Current().storage.FileOf(drive::Storage::saveWord)))
                recorder.Do("spoil save {}", how);
            break;
        }
        case PutBackOlder:
            if (!copyKept) return;
            recorder.Do("kill");
            Writable();
            recorder.Do("restore-file older");
            break;
        case Unwritable: recorder.Do("unwritable save"); break;
    }
}

void Soak::Writable() {
    if (recorder.world.Current().storage.Blocked()) recorder.Do("unwritable off");
}

void Soak::Heal() {
    if (!plan.faults) return;
    recorder.Do("fault none");
    recorder.Do("backend on");
    recorder.Do("net on");
    Writable();
}

void Soak::CheckBalances() {
    if (!recorder.world.Current().Running()) return;
    const game::MainSaveData& save = recorder.world.Current().Save();
    for (const char* field : {"CurrentCoin", "CurrentElixir", "TokenWheel", "FoodCount", "XpCurrent", "ChargeAmount",
                              "CurrentShield", "CurrentSpineCount", "HeartCount", "RubyCount", "GemCount", "countWood",
                              "countBrick", "countPlaster", "countCement", "countSoil", "countStone", "countTile"}) {
        if (save.GetField(field).starts_with('-')) recorder.Do("expect save.{} >= 0", field);
    }
}

void Soak::CheckRestart() {
    recorder.Do("keep spins save.CurrentSpineCount");
    recorder.Do("quit");
    recorder.Do("start");
    recorder.Do("expect save.CurrentSpineCount == $spins");

    // A start settles what was paid and not yet delivered; the bot may pay again on its way through that.
    for (int paid = -1; paid != bot.Payments();) {
        paid = bot.Payments();
        recorder.Do("wait 25s");
        bot.Recover();
    }
    recorder.Do("expect save.BuyCount == {}", bot.Payments());
    Settle();
    Audit(true);
    // The save as the visits compare it, without the ids that are drawn, such as those of the letters.
    faults::State state = faults::Capture(recorder.world, recorder.world.CurrentName());
    state.rows.clear();
    finalState = faults::Dump(state);
}

}  // namespace soak
