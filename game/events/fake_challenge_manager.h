#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace game {

/// The rules of a simulated knockout challenge.
struct FakeChallengeSettings {
    int initialPlayerCount = 100;
    engine::Duration roundDuration = 600s;
    engine::Duration leaderboardUpdateInterval = 3s;
    int minMultiplier = 1;
    int maxMultiplier = 14'000'000;
    engine::Duration multiplierChangeInterval = 100s;
};

/// Simulates a knockout among computer players: each round drops the lower half, until the log names a winner.
/// It runs by itself in whatever scene it is added to.
class FakeChallengeManager : public engine::Component {
public:
    struct FakePlayer {
        std::string Name;
        /// Wide, so that high multipliers are not all tied at the limit.
        int64_t Score = 0;
        bool IsActive = true;
        int BetMultiplier = 0;
        int ElixirUsed = 0;
    };

    explicit FakeChallengeManager(engine::Scene& scene, FakeChallengeSettings settings = {})
        : Component(scene, "FakeChallengeManager"), settings(settings) {}

    void OnStart() override;

    /// The active players, the best first.
    std::vector<FakePlayer> leaderboard;
    std::optional<FakePlayer> Winner;

private:
    engine::Task<> Run();
    std::vector<FakePlayer*> Active();
    bool Toss();
    int DrawMultiplier();
    void ScoringStep();
    void ChangeMultipliers();
    void EndRound();
    void RebuildLeaderboard();
    void NameWinner();

    FakeChallengeSettings settings;
    std::vector<FakePlayer> fakePlayers;
};

}  // namespace game
