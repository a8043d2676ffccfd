/*
 * Feeds earned steps into the save record one at a time and tests after each whether the level is
 * complete. Level, steps and display all read that record, and onLevelUp runs after the new level
 * is stored, so that its callee sees it.
 */
#include "game/sideleagues/ring/checkpoint_track.h"

#include "game/sideleagues/side_league_frame.h"

namespace game {
namespace {

constexpr auto countDelay = 1.8s;
constexpr auto countTime = 1.0s;

}  // namespace

void CheckpointTrack::Configure(std::vector<int> totals) {
    ladder.updateCheckPointList = std::move(totals);
    CheckPointProcess();
}

void CheckpointTrack::Clear() {
    owner.Save().*fields.checkPointLevel = 0;
    Steps() = 0;
    ShowProgress();
}

int CheckpointTrack::Level() const {
    // A saved level beyond the end of the configured ladder is read as the top level.
    return std::clamp(owner.Save().*fields.checkPointLevel, 0, ladder.TopLevel());
}

void CheckpointTrack::AddCheckPoint(int count) {
    dice6Reward.Play(fmt::format("+{}", count));
    owner.Start(CountIn(count));
}

engine::Task<> CheckpointTrack::CountIn(int count) {
    co_await engine::RealTime(countDelay);
    for (int step = 0; step < count; ++step) {
        Increase(Steps());
        CheckPointProcess();
        // Five steps come 0.2 s apart, a second in all; with a count of 0 the loop never reaches
        // this division.
        co_await engine::RealTime(countTime / count);
    }
}

void CheckpointTrack::CheckPointProcess() {
    if (ladder.Completes(Level(), Steps())) {
        owner.Save().*fields.checkPointLevel = Level() + 1;
        frame.Say("castleUpDes8");
        owner.PlaySound("upgrade");
        levelUp.Play();
        onLevelUp();
    }
    ShowProgress();
}

void CheckpointTrack::ShowProgress() {
    const int checkPointMax = ladder.TotalOf(Level());
    checkPointLevelText.Set(std::to_string(Level() + 1));
    // The last level never ends, and its bar goes on counting to its total and past it.
    checkPointBar.Set(Steps(), checkPointMax);
    checkPointBar.SetText(fmt::format("{}/{}", Steps(), checkPointMax));
}

}  // namespace game
