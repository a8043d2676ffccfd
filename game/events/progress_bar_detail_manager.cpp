/*
 * Fills and opens a panel of an event's checkpoints in two steps: SetupData writes the lines, and
 * SetupEventCheckPointPanel gives each its state and shows the panel. The second works on the
 * lines already in the list, so the data must be set first, and set again whenever the rewards
 * change.
 */
#include "game/events/progress_bar_detail_manager.h"

namespace game {

ProgressBarDetailManager::ProgressBarDetailManager(Manager& owner, std::string_view name, std::string_view titleTag,
                                                   std::string tint)
    : Dialog(owner, name, "events/ProgressDetail"), owner(owner) {
    scope = Path();
    SetState(std::move(tint));
    title.Set(owner.Text(titleTag));
}

void ProgressBarDetailManager::SetupData(const std::vector<DetailCheckpoint>& checkpoints,
                                         const std::string& pointPicture) {
    eventItemList.Clear();
    for (const auto& [checkPoint, reward] : checkpoints) {
        ProgressBarDetailItem& item = eventItemList.Add();
        item.indexText.Set(std::to_string(eventItemList.Size()));
        item.checkPointText.Set(MireUtility::DigitNumber(checkPoint));
        item.stateIcon.Set(pointPicture);
        item.reward.Set(owner, reward);
        // A chest is told by its picture alone.
        if (reward.kind == RewardKind::Chest) item.reward.text.Set("");
    }
}

void ProgressBarDetailManager::SetupEventCheckPointPanel(int reached) {
    // With 5 lines, a count of 2 passes the first two and makes the third current. A count of 5 or
    // more passes them all and leaves none current.
    reached = std::clamp(reached, 0, eventItemList.Size());
    for (int index = 0; index < eventItemList.Size(); ++index) {
        eventItemList[index].SetState(index < reached ? "passed" : index == reached ? "current" : "locked");
    }
    reachedText.Set(fmt::format("{} / {}", reached, eventItemList.Size()), reached);
    Show();
}

}  // namespace game
