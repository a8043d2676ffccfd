/*
 * Plays attackers against the player's village, without a real opponent. The first village load of
 * a visit may start one task, which first makes up for the time away and then attacks at random
 * intervals for as long as it runs. Both kinds go through OfflineAttackSet(), where most attempts
 * come to nothing and the rest meet the cow, then a shield, then a building. A stored time marks
 * how far absences have been settled.
 */
#include "game/village/defence/simulated_attacks.h"

#include "game/slot/server_clock.h"
#include "game/village/defence/defence_rules.h"
#include "game/village/defence/shield_manager.h"
#include "game/village/defence/village_news.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

constexpr const char* lastTimeKey = "pLastTimeManageAttackOf";
constexpr int firstVillage = 3;
constexpr int shortestPeriod = 7;
constexpr int longestPeriod = 36;
constexpr auto firstLiveWait = 72s;
constexpr auto liveWaitStep = 75s;
constexpr auto longestWaitForCow = 10s;

}  // namespace

SimulatedAttacks::SimulatedAttacks(slotManager& hub) : Manager(hub, "SimulatedAttacks") {
    Get<villageManager>().OnLoaded([this] {
        // Only the village in which the visit begins decides whether attackers come.
        if (std::exchange(started, true)) return;
        if (Save().VillageNumber >= firstVillage && Save().CurrentSpineCount > 1) Start(AttackProcess());
    });
}

engine::Task<> SimulatedAttacks::AttackProcess() {
    co_await Get<ServerClock>().FirstReading();
    if (Save().DaysCount <= 1) co_return;
    co_await WaitForCow();
    CatchUp();
    co_await LiveAttackProcess();
}

engine::Task<> SimulatedAttacks::WaitForCow() const {
    // A cow that is awake defends only once its table has been downloaded.
    const auto limit = runtime.clock.Now() + engine::Duration(longestWaitForCow);
    const auto& pets = Get<PetManager>();
    // Waits only for a cow that is awake, and gives up after 10 s, so a failed download cannot
    // hold up the attacks for good.
    while (pets.AwakeUntil(PetKind::Cow) > Now() && !pets.Started() && runtime.clock.Now() < limit) {
        co_await engine::NextFrame();
    }
}

void SimulatedAttacks::CatchUp() {
    const int attackTimePeriod = Random().Range(shortestPeriod, longestPeriod + 1);
    // 50 minutes away at a period of 20 are 2.5 periods, so 2 attempts. Exactly one period still
    // gives none.
    const int activeAttackCount = MissedAttacks(Now() - LastTime(), attackTimePeriod);
    // Short absences add up until they make a period.
    if (activeAttackCount > 0) Prefs().SetString(lastTimeKey, Now().ToString());
    for (int periodsAgo = activeAttackCount; periodsAgo > 0; --periodsAgo) {
        // Goes from the oldest to the newest, each shifted by up to half a period. With a period
        // of 10 and 3 attempts, they fall 25 to 34, 15 to 24 and 5 to 14 minutes ago, so they stay
        // in order.
        OfflineAttackSet(attackTimePeriod * periodsAgo + Random().Range(-attackTimePeriod, attackTimePeriod) / 2);
    }
}

DateTime SimulatedAttacks::LastTime() {
    const std::string stored = Prefs().GetString(lastTimeKey);
    if (const auto time = DateTime::TryParse(stored)) return *time;
    if (!stored.empty()) Log(" lastTime Attack Error :  {}", stored);
    // A missing or unreadable time starts the count now, so this visit has no absence to make up
    // for.
    Prefs().SetString(lastTimeKey, Now().ToString());
    return Now();
}

engine::Task<> SimulatedAttacks::LiveAttackProcess() {
    co_await engine::RealTime(firstLiveWait);
    // Read once, so moving to another village does not change the pace. For village 3 the range is
    // 12 to 19 steps of 75 s, or 15 to nearly 24 minutes.
    const LiveWait wait = LiveWaitOf(Save().VillageNumber);
    for (;;) {
        co_await engine::RealTime(liveWaitStep * Random().Range(wait.low, wait.high));
        OfflineAttackSet(std::nullopt);
    }
}

void SimulatedAttacks::OfflineAttackSet(std::optional<int> minutesAgo) {
    auto& village = Get<villageManager>();
    auto& news = Get<VillageNews>();
    if (!village.AttackPossibleCheck()) return;
    // One in five comes.
    const int roll = Random().Range(0, 20);
    // Only 2, 3, 4 and 5 pass, 4 of the 20 rolls.
    if (roll < 2 || roll > 5) return;

    const std::optional<int> cowPercent = Get<PetManager>().ActiveEffect(PetKind::Cow);
    // At 30 percent, the rolls 0 to 29 block. The cow is asked first, so a shield is spent only
    // when she fails.
    if (cowPercent && Random().Range(0, 100) < *cowPercent) {
        Increase(Save().DefenseCount);
        news.NewsItemInst(NewsKind::CowBlock, minutesAgo);
    } else if (Get<shieldManager>().ReduceShield()) {
        Increase(Save().DefenseCount);
        Analytics().DesignEvent("Attack_Shield");
        news.NewsItemInst(NewsKind::ShieldBlock, minutesAgo);
    } else if (village.DownGradVillage()) {
        news.NewsItemInst(NewsKind::BuildingHit, minutesAgo);
    }
}

}  // namespace game
