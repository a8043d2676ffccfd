#pragma once

#include "game/slot/rewards.h"

namespace game {

/// A rung of an event's ladder.
struct DetailCheckpoint {
    int64_t checkPoint = 0;
    /// Exactly what will be paid, after all scaling.
    Reward reward;
};

/// A line of the detail panel. Its state is "passed", "current" or "locked".
struct ProgressBarDetailItem : ui::Group {
    using Group::Group;

    ui::Label indexText{*this, "indexText"};
    ui::Label checkPointText{*this, "checkPointText"};
    ui::Picture stateIcon{*this, "stateIcon"};
    RewardView reward{*this, "reward"};
};

/// Lists every checkpoint of an event with its reward, and marks how far the player has come. Each event holds its own.
class ProgressBarDetailManager : public ui::Dialog {
public:
    /// `tint` is one of the kit's.
    ProgressBarDetailManager(Manager& owner, std::string_view name, std::string_view titleTag, std::string tint);

    /// Replaces the lines. `pointPicture` shows what the checkpoints count.
    void SetupData(const std::vector<DetailCheckpoint>& checkpoints, const std::string& pointPicture);
    /// Marks the first `reached` lines as passed, and opens the panel at the next one.
    void SetupEventCheckPointPanel(int reached);

    /// A sentence above the lines.
    ui::Label note{{*this, Path()}, "note"};

private:
    const Manager& owner;
    ui::Label title{{*this, Path()}, "title"};
    ui::Label reachedText{{*this, Path()}, "reachedText"};
    ui::List<ProgressBarDetailItem> eventItemList{{*this, Path()}, "eventItemList"};
};

}  // namespace game
