#pragma once

#include "game/sideleagues/frame/frame_part.h"
#include "game/sideleagues/ring/ring_rules.h"

namespace game {

/// Where a checkpoint track lies in the save record.
struct CheckpointFields {
    int MainSaveData::*checkPointLevel = nullptr;
    int MainSaveData::*checkPointCurrent = nullptr;
};

/// The steps that sixes earn over a season, and the level to which they have raised the board.
class CheckpointTrack : FramePart {
public:
    CheckpointTrack(SideLeagueFrame& frame, CheckpointFields fields, std::function<void()> onLevelUp)
        : FramePart(frame), fields(fields), onLevelUp(std::move(onLevelUp)) {}

    void Configure(std::vector<int> totals);
    /// For a new season.
    void Clear();
    int Level() const;
    bool AtTop() const { return Level() == ladder.TopLevel(); }
    /// Counts the steps in after a moment. That runs beside the move, and goes on if the game closes.
    void AddCheckPoint(int count);

private:
    engine::Task<> CountIn(int count);
    void CheckPointProcess();
    void ShowProgress();
    int& Steps() const { return owner.Save().*fields.checkPointCurrent; }

    CheckpointFields fields;
    std::function<void()> onLevelUp;
    CheckpointLadder ladder;

    ui::Bar checkPointBar{leaguePanel, "checkPointBar"};
    ui::Label checkPointLevelText{leaguePanel, "checkPointLevelText"};
    ui::Cue dice6Reward{leaguePanel, "dice6Reward"};
    ui::Cue levelUp{leaguePanel, "checkPointLevelUp"};
};

}  // namespace game
