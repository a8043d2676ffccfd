/*
 * Plays a knockout among made-up players, on timers that one coroutine advances frame by frame.
 * One timer adds and takes points, another redraws multipliers, and a third ends the round, when
 * the lower half drops out and the scores start again from 0. The steps work on fakePlayers, while
 * leaderboard is a sorted copy that has to be rebuilt to show new scores. The loop ends once
 * Winner is set.
 */
#include "game/events/fake_challenge_manager.h"

#include "engine/runtime.h"

namespace game {
namespace {

constexpr int LeastElixir = 10;
constexpr int MostElixir = 99;

/// Runs a timer on, and starts it again when it is due.
bool Due(engine::Duration& timer, engine::Duration frame, engine::Duration interval) {
    timer = timer + frame;
    if (timer < interval) return false;
    // Starts from zero and drops the excess, so one long frame counts as a single interval.
    timer = {};
    return true;
}

}  // namespace

void FakeChallengeManager::OnStart() {
    for (int number = 1; number <= settings.initialPlayerCount; ++number) {
        fakePlayers.push_back({.Name = fmt::format("Player{}", number), .BetMultiplier = DrawMultiplier()});
    }
    RebuildLeaderboard();
    Start(Run());
}

engine::Task<> FakeChallengeManager::Run() {
    engine::Duration roundTimer;
    engine::Duration leaderboardTimer;
    engine::Duration multiplierChangeTimer;
    NameWinner();
    while (!Winner) {
        const engine::Duration frame = co_await engine::NextFrame();
        if (Due(roundTimer, frame, settings.roundDuration)) EndRound();
        if (Winner) break;
        if (Due(leaderboardTimer, frame, settings.leaderboardUpdateInterval)) {
            ScoringStep();
            RebuildLeaderboard();
        }
        if (Due(multiplierChangeTimer, frame, settings.multiplierChangeInterval)) ChangeMultipliers();
    }
}

// The pointers lead into fakePlayers, so they hold only as long as no player is added; OnStart
// adds them all before Run.
std::vector<FakeChallengeManager::FakePlayer*> FakeChallengeManager::Active() {
    std::vector<FakePlayer*> active;
    for (FakePlayer& player : fakePlayers) {
        if (player.IsActive) active.push_back(&player);
    }
    return active;
}

bool FakeChallengeManager::Toss() {
    return runtime.random.Between(0, 1) > 0.5F;
}

int FakeChallengeManager::DrawMultiplier() {
    return static_cast<int>(runtime.random.Range64(settings.minMultiplier, int64_t{settings.maxMultiplier} + 1));
}

void FakeChallengeManager::ScoringStep() {
    for (FakePlayer* player : Active()) {
        player->ElixirUsed = runtime.random.Range(LeastElixir, MostElixir + 1);
        // A won toss pays the elixir times the multiplier, a lost one costs the elixir alone: 50
        // at 3 gives +150 or -50, and the score stops at 0.
        const int64_t change = int64_t{player->ElixirUsed} * (Toss() ? player->BetMultiplier : -1);
        player->Score = std::max<int64_t>(player->Score + change, 0);
    }
}

void FakeChallengeManager::ChangeMultipliers() {
    for (FakePlayer* player : Active()) {
        if (Toss()) player->BetMultiplier = DrawMultiplier();
    }
}

void FakeChallengeManager::EndRound() {
    ScoringStep();
    std::vector<FakePlayer*> active = Active();
    std::ranges::stable_sort(active, {}, &FakePlayer::Score);
    // Halving rounds down, so an odd field keeps its middle player: 25 drop 12 and leave 13. On
    // equal scores the one earlier in fakePlayers goes first.
    for (size_t index = 0; index < active.size() / 2; ++index) active[index]->IsActive = false;
    // Must come before the scores are cleared, because Winner is a copy that keeps the final
    // score.
    NameWinner();
    for (FakePlayer* player : Active()) player->Score = 0;
    RebuildLeaderboard();
}

void FakeChallengeManager::RebuildLeaderboard() {
    leaderboard.clear();
    for (const FakePlayer* player : Active()) leaderboard.push_back(*player);
    std::ranges::stable_sort(leaderboard, std::greater{}, &FakePlayer::Score);
}

void FakeChallengeManager::NameWinner() {
    const std::vector<FakePlayer*> active = Active();
    if (active.size() != 1) return;
    Winner = *active.front();
    Log("برنده مشخص شد: {0} با امتیاز {1} و ضریب {2}", Winner->Name, Winner->Score, Winner->BetMultiplier);
}

}  // namespace game
