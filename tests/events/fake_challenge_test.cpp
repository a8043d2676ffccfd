/*
 * Plays a whole challenge against made-up players in simulated time and checks the field in each
 * round. The manager lives in a scene and moves on only as the runtime advances, here in frames of
 * 100ms.
 */
#include "game/events/fake_challenge_manager.h"

#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "tests/support/temporary_folder.h"

namespace game {
namespace {

TEST(FakeChallenge, HalvesTheFieldEachRoundUntilOneIsLeft) {
    tests::TemporaryFolder folder;
    engine::Runtime runtime{{folder.Path(), {}}, 1};
    FakeChallengeManager* challenge = nullptr;
    runtime.DefineScene("challenge", [&](engine::Scene& scene) {
        challenge = &scene.Add<FakeChallengeManager>(scene, FakeChallengeSettings{.roundDuration = 10s});
    });
    runtime.LoadScene("challenge");
    const auto pass = [&](int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) runtime.Advance(100ms);
    };

    // Half a round is passed first, so that each check falls in the middle of a round and not on
    // its edge. Odd fields round up: 25 leaves 13, and 13 leaves 7.
    pass(5);
    for (const size_t left : {100, 50, 25, 13, 7, 4, 2}) {
        ASSERT_EQ(challenge->leaderboard.size(), left);
        EXPECT_TRUE(
            std::ranges::is_sorted(challenge->leaderboard, std::greater{}, &FakeChallengeManager::FakePlayer::Score));
        EXPECT_FALSE(challenge->Winner);
        pass(10);
    }
    ASSERT_TRUE(challenge->Winner);
    pass(20);
    ASSERT_EQ(challenge->leaderboard.size(), 1U);
    EXPECT_EQ(challenge->leaderboard[0].Name, challenge->Winner->Name);
    EXPECT_EQ(challenge->leaderboard[0].Score, 0);
}

}  // namespace
}  // namespace game
