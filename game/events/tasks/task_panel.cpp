/*
 * Draws the task event from TaskManager's state and turns taps into its claims and skips. The rows
 * are made once and refilled for the level in callIndex, which may differ from the level being
 * played. SetupItems is the redraw that nearly all paths end in. Purchases are in the save before
 * they are shown, so the drawing goes through ShownProgress and ShownState, which hold back the
 * parts listed in unshown. TaskManager must have read its config before anything is drawn.
 */
#include "game/events/tasks/task_panel.h"

#include "game/events/tasks/task_guide.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

using Phase = TaskManager::Phase;

/// The promotion opens by itself for players who have come on no more days than these.
constexpr int PromotionDays = 9;

// The table below is indexed by the enum's value, so its order must follow TaskState. The tag for
// progress is empty because SetupItem hides getText in that state.
struct ItemLook {
    const char* state;
    const char* getTag;
};
/// By TaskState.
constexpr std::array<ItemLook, 4> ItemLooks{
    {{"locked", "taskItem2"}, {"progress", ""}, {"ready", "taskItem3"}, {"claimed", "taskItem1"}}};

}  // namespace

// The callbacks take level and index by value, as the loop variables are gone when a button is
// tapped.
TaskPanel::TaskPanel(slotManager& hub) : Manager(hub, "TaskPanel"), tasks(Get<TaskManager>()) {
    for (int level = 0; level < TaskLevels; ++level) {
        ui::Button& button = levelButtons.Add().button;
        button.SetText(std::to_string(level + 1));
        button.onClick = [this, level] { LevelButtonCall(level); };
    }
    for (int index = 0; index < TasksPerLevel; ++index) {
        TaskItemManager& item = items.Add();
        item.button.onClick = [this, index] { TapItem(index); };
        item.cancelButton.onClick = [this, index] { CancelCall(index); };
    }
    tasks.icon.onOpen = [this] { Open(); };
    tasks.icon.timerText.onTick = [this](TimeSpan) { eventTimeText.Set(tasks.icon.timerText.Text()); };
    goButton.onClick = [this] {
        promotePanel.Hide();
        // The promotion is also shown before the start; the button then just closes it.
        if (tasks.taskEventState() == Phase::Running) OpenTaskPanel();
    };
    buyButton.onClick = [this] {
        taskCancelPanel.Hide();
        // BuyCancelPack checks CanSkip again, since the task may have been finished while the
        // dialog was open.
        tasks.BuyCancelPack(cancelTaskIndex);
    };
    leaderBoardPanel.board.decorate = [this](LeagueLeadItem& row) {
        if (tasks.Ticket().Covers(row.Who().rank)) row.ShowTicket();
    };
}

void TaskPanel::Introduce(bool firstMeeting) {
    taskIdText.Set(Localize().Format("taskNumber", tasks.Number()));
    moneyBox.Set(*this, tasks.Ticket());
    // The marks must exist before SetupItems below, which gives them their state.
    SetupMainRewards();

    const Phase phase = tasks.taskEventState();
    // The guide points at a task in progress, and there is none outside Running.
    guiding = firstMeeting && phase == Phase::Running;
    tasks.icon.helpTouche.SetShown(guiding);
    SetupItems();
    // A newcomer gets the help page or, failing that, perhaps the promotion, but not both. The
    // latter still opens on day 9 and no longer on day 10.
    if (guiding) {
        Get<ActivePanelManager>().AddPanel(firstHelpPanel);
    } else if (Save().DaysCount <= PromotionDays && (phase == Phase::Coming || phase == Phase::Running)) {
        Get<ActivePanelManager>().AddPanel(promotePanel);
    }
}

void TaskPanel::SetupMainRewards() {
    mainRewards.Clear();
    std::vector<DetailCheckpoint> checkpoints;
    for (const TaskMainReward& main : tasks.MainRewards()) {
        MainRewardMark& mark = mainRewards.Add();
        mark.icon.Set(PictureOf(main.reward));
        mark.text.Set(RewardText(main.reward));
        mark.capText.Set(std::to_string(main.cap), main.cap);
        // main is captured as a copy, so the button does not depend on the manager's list.
        mark.button.onClick = [this, main] { OpenGuideMainReward(main); };
        checkpoints.push_back({main.cap, main.reward});
    }
    guideMainPanel.SetupData(checkpoints, "tasks/scroll");
}

std::string TaskPanel::RewardText(const Reward& reward) const {
    return reward.kind == RewardKind::Charge ? Get<StoreManager>().MoneyWords(reward.amount) : AmountStr(reward.amount);
}

void TaskPanel::Open() {
    switch (tasks.taskEventState()) {
        case Phase::Running: return OpenTaskPanel();
        case Phase::Coming: return promotePanel.Show();
        // Completed and Over lead to the board, and so does Off.
        default: return GetLeaderBoard();
    }
}

void TaskPanel::OpenTaskPanel() {
    tasks.icon.notifyIcon.Hide();
    tasks.icon.helpTouche.Hide();
    completeNotify.Hide();
    // Goes back to the level being played, whichever tab was left open.
    LevelButtonCall(tasks.Level());
    taskPanel.Show();
}

void TaskPanel::Retreat() {
    // The board is left open, since the icon still leads to it after the event.
    for (ui::Panel* panel : {&taskPanel, &promotePanel, &taskCancelPanel}) panel->Hide();
}

void TaskPanel::LoadCurrentLevel() {
    // cancelTaskIndex would now mean a task of the new level, so an open question about the old
    // one has to go.
    taskCancelPanel.Hide();
    timeStartText.Hide();
    // Has to come before the loop: ShownState answers Locked unless callIndex is the current
    // level.
    LevelButtonCall(tasks.Level());
    bool claimable = false;
    for (int index = 0; index < TasksPerLevel; ++index) claimable |= ShownState(index) == TaskState::Ready;
    tasks.icon.notifyIcon.SetShown(claimable);
}

void TaskPanel::LevelButtonCall(int levelIndex) {
    callIndex = levelIndex;
    SetupItems();
    // A quick second tap would otherwise leave two runs of ShowRows hiding and showing the same
    // rows.
    rowsComing.Cancel();
    rowsComing = Start(ShowRows());
}

engine::Task<> TaskPanel::ShowRows() {
    constexpr engine::Duration rowGap = 50ms;
    for (int index = 0; index < TasksPerLevel; ++index) items[index].Hide();
    for (int index = 0; index < TasksPerLevel; ++index) {
        co_await engine::RealTime(rowGap);
        items[index].Show();
    }
}

// With 50 in the save and 5 held back, 45 is shown. Parts from another level are passed over, and
// the result stops at 0 should the save hold less than is held back.
int TaskPanel::ShownProgress(int index) const {
    int held = 0;
    for (const Unshown& part : unshown) {
        if (part.level == tasks.Level() && part.index == index) held += part.added;
    }
    return std::max(tasks.Progress(index) - held, 0);
}

// Tabs of passed and coming levels are both Locked. On the current one, a task that is Ready in
// the save shows as InProgress until the held part is shown; TapItem uses this too, so it cannot
// be claimed earlier.
TaskState TaskPanel::ShownState(int index) const {
    if (callIndex != tasks.Level()) return TaskState::Locked;
    const TaskState state = tasks.StateOf(index);
    const bool reached = ShownProgress(index) >= tasks.TaskAt(callIndex, index).taskValue;
    return state == TaskState::Ready && !reached ? TaskState::InProgress : state;
}

void TaskPanel::SetupItems() {
    for (int level = 0; level < TaskLevels; ++level) {
        // The state follows the level being played and "selected" follows the open tab, so they
        // can fall on different buttons.
        levelButtons[level].SetState(level < tasks.Level() ? "passed" : level == tasks.Level() ? "current" : "locked");
        levelButtons[level].button.SetState(level == callIndex ? "selected" : "");
    }
    for (int index = 0; index < TasksPerLevel; ++index) SetupItem(items[index], index);

    sliderMain.Set(tasks.Slider(), TaskSliderMax);
    sliderMain.SetText(fmt::format("{} / {}", tasks.Slider(), TaskSliderMax));
    // Goes by the marks, not the rewards: the first redraw can come before Introduce has made any.
    for (int index = 0; index < mainRewards.Size(); ++index) {
        // Unlike the payment, which needs an exact match, the mark covers every cap up to the
        // slider: at 12, caps 5 and 10 are both taken.
        const bool opened = tasks.Slider() >= tasks.MainRewards().at(static_cast<size_t>(index)).cap;
        mainRewards[index].SetState(opened ? "taken" : "");
    }
}

void TaskPanel::SetupItem(TaskItemManager& item, int index) {
    const TaskClass& task = tasks.TaskAt(callIndex, index);
    const TaskState state = ShownState(index);
    const ItemLook& itemLook = ItemLooks.at(static_cast<size_t>(state));
    const bool inProgress = state == TaskState::InProgress;

    item.SetState(itemLook.state);
    item.itemIcon.Set(TaskPicture(task.taskType));
    item.descriptionText.Set(Text(TaskDescriptionTag(task.taskType)));
    item.reward.Set(*this, task.taskReward);
    item.getText.SetShown(!inProgress);
    if (!inProgress) item.getText.Set(Text(itemLook.getTag));
    item.slider.SetShown(inProgress);
    // On another level's tab this is still the current level's count, but the bar is hidden there.
    const int progress = ShownProgress(index);
    item.slider.Set(progress, task.taskValue);
    item.slider.SetText(MireUtility::DigitNumber(progress) + " / " + MireUtility::DigitNumber(task.taskValue));
    // Both tests are needed: a task may be Ready in the save while still shown in progress, and
    // then CanSkip refuses to sell it.
    item.cancelButton.SetShown(inProgress && tasks.CanSkip(index));
    item.helpTouch.SetShown(state == TaskState::Ready || (guiding && inProgress && index == 0));
}

void TaskPanel::ShowAdded(int index, int added, engine::Duration after) {
    if (after <= engine::Duration{}) return AfterAdded(index);
    // The id tells apart two purchases of the same size for the same task.
    Start(ShowAddedLater({.level = tasks.Level(), .index = index, .added = added, .id = ++lastUnshownId}, after));
}

// part is taken by value because the coroutine outlives the call. It is listed before the redraw,
// or the full count would show at once.
engine::Task<> TaskPanel::ShowAddedLater(Unshown part, engine::Duration after) {
    unshown.push_back(part);
    SetupItems();
    co_await engine::RealTime(after);
    std::erase_if(unshown, [&part](const Unshown& held) { return held.id == part.id; });
    // If the level has moved on meanwhile, there is nothing left to announce.
    if (part.level == tasks.Level()) AfterAdded(part.index);
}

void TaskPanel::AfterAdded(int index) {
    SetupItems();
    // Another purchase may still be held back. With a target of 50 reached by 30 and 20, the first
    // to be shown gives no notice and the second does.
    const bool held = ShownProgress(index) < tasks.Progress(index);
    // Asks StateOf, not ShownState, which would be Locked while another level's tab is open.
    if (tasks.StateOf(index) == TaskState::Ready && !held) NotifySet(index);
}

void TaskPanel::NotifySet(int index) {
    // With the page open, the row itself shows that the task is ready.
    if (taskPanel.Shown()) return;
    tasks.icon.notifyIcon.Show();
    completeNotifyIndexText.Set(Localize().Format("taskFinished", index + 1));
    // Across a dialog it would hide the dialog's words: the icon's mark says it then.
    if (!completeNotify.Shown() && Get<MainPages>().Quiet()) completeNotify.Flash(2.5s);
}

void TaskPanel::ShowClaim(int index, const Reward& reward) {
    PlaySound("reward");
    items[index].rewardFade.Play(AmountStr(reward.amount), PictureOf(reward));
}

void TaskPanel::ShowRewardAnimation(const Reward& reward) {
    Start(PresentMainReward(reward));
}

// The reward is a copy, as the caller's reference need not last through the wait. RewardAdd has
// paid it by now, so quitting in these 2 seconds loses just the show.
engine::Task<> TaskPanel::PresentMainReward(Reward reward) {
    constexpr engine::Duration afterClaim = 2s;
    co_await engine::RealTime(afterClaim);
    Get<Rewards>().Present({reward});
}

void TaskPanel::TapItem(int index) {
    // A tap on any row ends the guide, whatever its state.
    guiding = false;
    const TaskState state = ShownState(index);
    if (state == TaskState::Ready) return tasks.Claim(index);
    if (state != TaskState::InProgress) return MessageSet(Text("taskErrorDes8"));

    const TaskItemType kind = tasks.TaskAt(callIndex, index).taskType;
    Log("Task Not Complete and Go To ");
    MessageSet(Text(TaskHintTag(kind)));
    taskPanel.Hide();
    LeadToTask(*this, kind);
    Analytics().DesignEvent("Task_Goto");
}

void TaskPanel::CancelCall(int index) {
    Log("Task Cancel Call , index : {}", index);
    cancelTaskIndex = index;
    cancelTaskText.Set(items[index].descriptionText.Text());
    cancelReward.Set(*this, tasks.TaskAt(callIndex, index).taskReward);
    buyButton.SetText(Get<StoreManager>().PriceText(products::TaskCancel));
    taskCancelPanel.Show();
}

void TaskPanel::OpenGuideMainReward(const TaskMainReward& chosen) {
    const auto opened = [this](const TaskMainReward& main) { return tasks.Slider() >= main.cap; };
    guideMainPanel.note.Set(Localize().Format("taskMainGuide", chosen.cap));
    // Passes how many rewards are open: with caps 5, 10 and 20 and a slider at 12, that is 2. The
    // chosen one affects just the note.
    guideMainPanel.SetupEventCheckPointPanel(Narrow<int>(std::ranges::count_if(tasks.MainRewards(), opened)));
}

void TaskPanel::GetLeaderBoardCall() {
    // Asks for at least one claim on this button; the icon's way in, through Open, does not.
    if (tasks.Slider() > 0) return GetLeaderBoard();
    Log(" Need To Get One Task Reward ");
    MessageSet(Text("taskItem4"));
}

void TaskPanel::GetLeaderBoard() {
    leaderBoardPanel.note.Set(Text(tasks.Ticket().ticketState ? "taskBoardTickets" : "taskBoardNote"));
    leaderBoardPanel.Show();
    Start(leaderBoardPanel.board.Load(tasks.leaderBoardId()));
}

}  // namespace game
