/*
 * Takes a player through a timed ladder of task levels, with the counts, claims and level kept in
 * the save. StartProcess reads the terms and follows the window, whose states EnterPhase turns
 * into phase; counting and claiming work only while that is Running. AddProgress raises a count,
 * Claim or a paid skip pays the task through ItemGetReward, and that moves the main slider by one.
 * The level changes when its last task is claimed or its day runs out. The save is changed first
 * and TaskPanel told afterwards, since the panel reads everything back from here.
 */
#include "game/events/tasks/task_manager.h"

#include "game/core/config/event_config.h"
#include "game/events/price_localize.h"
#include "game/events/tasks/task_panel.h"
#include "game/slot/server_clock.h"
#include "game/startup/config_save_data.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {
namespace {

using Data = MainSaveData;

// A task's index picks its save field, so this list and the next must keep the same order. An
// index outside 0 to 4 throws through at().
constexpr std::array ProgressFields{&Data::Task1, &Data::Task2, &Data::Task3, &Data::Task4, &Data::Task5};
constexpr std::array ClaimFields{&Data::TaskGet1, &Data::TaskGet2, &Data::TaskGet3, &Data::TaskGet4, &Data::TaskGet5};

// Counted from the start time in the save, so a level goes on running out while the game is
// closed.
constexpr auto LevelLength = 24h;
/// With no more spins than these, the opening script starts the event instead.
constexpr int OpeningSpins = 15;
constexpr auto SkipSeller = "taskSkip";

int& ProgressOf(Data& save, int index) {
    return save.*ProgressFields.at(static_cast<size_t>(index));
}

int& ClaimOf(Data& save, int index) {
    return save.*ClaimFields.at(static_cast<size_t>(index));
}

}  // namespace

// The seller is registered before the event is taken up, so a skip paid for in an earlier run has
// a receiver from the start.
TaskManager::TaskManager(slotManager& hub) : Manager(hub, "TaskManager") {
    Get<StoreManager>().AddSeller(SkipSeller, [this](const Purchase& purchase) { CancelTask(purchase); });
}

// With 15 spins it leaves, with 16 it goes on. StartProcess does nothing without a clock reading,
// hence the wait.
engine::Task<> TaskManager::StartWithScene() {
    if (Save().CurrentSpineCount <= OpeningSpins) co_return;
    co_await Get<ServerClock>().FirstReading();
    StartProcess(false);
}

void TaskManager::StartProcess(bool firstMeeting) {
    // Makes repeated calls harmless, which CancelTask relies on. A failed setup leaves phase at
    // Off, so a later call tries again.
    if (phase != Phase::Off || !Get<ServerClock>().HasReading()) return;
    Log("Task Call , callType : {}", firstMeeting ? 1 : 0);
    try {
        ConfigSetup();
    } catch (const std::invalid_argument& error) {
        return Log("Task Config Error : {}", error.what());
    }

    // phase leaves Off through this callback, and Introduce reads phase, so Follow has to come
    // first.
    icon.Follow(window, [this](LeagueState state) { EnterPhase(state); });
    Get<TaskPanel>().Introduce(firstMeeting);
}

// The messages are for a player who sees the change happen: a game started inside the window goes
// from Off to Running without one, and a player who has completed the ladder gets no end message.
void TaskManager::EnterPhase(LeagueState state) {
    if (state == LeagueState::NotStarted) {
        Log(" Task Event Not Start ");
        phase = Phase::Coming;
    } else if (state == LeagueState::Running) {
        if (phase == Phase::Coming) MessageSet(Text("taskGameStart1"));
        StartEvent();
    } else {
        if (phase == Phase::Running) MessageSet(Text("taskGameEnd1"));
        EndEvent();
    }
}

void TaskManager::ConfigSetup() {
    const TaskConfig config = TaskConfig::Read(Prefs());
    window = {DateTime::Parse(config.start), DateTime::Parse(config.end)};
    taskLists = ReadTaskLists(Config().taskConfigItemList, Config().pTaskConfigRewardList);
    mainRewards = ReadMainRewards(config.rewards1, config.rewards2, config.rewards3);
    // Amounts are rewritten in place, so the payment, the slider's marks and the analytics use the
    // same localized figure.
    for (auto& [cap, reward] : mainRewards) {
        if (reward.kind == RewardKind::Charge) reward.amount = SetupPriceLocalize(*this, reward.amount);
    }
    ticket = LotteryTicketData::Read(config.ticket, Localize().LanguageType());
    Get<StoreManager>().SetTomanPrice(products::TaskCancel, config.cancelPrice);
}

void TaskManager::StartEvent() {
    Log(" Task Event Start ,taskNumber: {}", Number());
    // Another number means another event. With 7 in the save and 8 in the config, level and slider
    // go back to 0 and a fresh day begins; with 8 in both, the player goes on where they were.
    if (Save().TaskNumber != Number()) {
        Save().TaskNumber = Number();
        Save().TaskLevel = 0;
        Save().TaskSlider = 0;
        ResetLevel();
    }

    // The ladder was finished in an earlier run. Without this test the last level would be timed
    // again.
    if (Level() == TaskLevels - 1 && AllClaimed()) {
        Log(" Task before is Complete ");
        phase = Phase::Completed;
        icon.ShowOver();
    } else {
        phase = Phase::Running;
        TimeSet();
    }
    // Comes after phase is set, because StateOf answers Locked outside Running.
    Get<TaskPanel>().LoadCurrentLevel();
}

void TaskManager::EndEvent() {
    Log(" Task Event End ");
    phase = Phase::Over;
    // Otherwise the countdown could still move the level on after the end.
    timerText.Stop();
    Get<TaskPanel>().Retreat();
    lottery.LotteryCall(leaderBoardId(), ticket, Number());
}

void TaskManager::TimeSet() {
    // Mends an unreadable start time before it is parsed below; the level then gets a full 24
    // hours from now.
    if (!DateTime::TryParse(Save().TaskTime)) {
        Log("Task Time Error: {}", Save().TaskTime);
        Save().TaskTime = Now().ToString();
    }
    timerText.RunUntil(DateTime::Parse(Save().TaskTime) + LevelLength, [this] {
        // From the window's end on, closing is EndEvent's work, so the level stays as it is.
        if (Now() >= window.endTime) return;
        Log("Task Time ended — auto-advancing level");
        // Kept because Level() changes in the next call. The last level is left out of the report
        // below, as OnTaskEventCompleted sends its own.
        const int ended = Level();
        AdvanceToNextLevel();
        // The row is written into the save with the level that it reports as passed: a game that dies at once neither
        // loses the level nor reports it again at the next start.
        if (ended < TaskLevels - 1) Analytics().SupabaseEvent("funnel_Task_TimeEnd", ended);
    });
}

// Also dates the level from now, so TimeSet must follow to set the countdown to the new deadline.
// As the old deadline is not used, several days away cost one level, not several.
void TaskManager::ResetLevel() {
    for (int index = 0; index < TasksPerLevel; ++index) ProgressOf(Save(), index) = ClaimOf(Save(), index) = 0;
    Save().TaskCancel = 0;
    Save().TaskTime = Now().ToString();
}

void TaskManager::AdvanceToNextLevel() {
    if (Level() == TaskLevels - 1) return OnTaskEventCompleted();
    Save().TaskLevel = Level() + 1;
    ResetLevel();
    TimeSet();
    MessageSet(Text("taskNextLevel1"));
    Get<TaskPanel>().LoadCurrentLevel();
    Log("Advanced to task level: {}", Level());
}

void TaskManager::OnTaskEventCompleted() {
    Log("Task Game End");
    phase = Phase::Completed;
    timerText.Stop();
    icon.ShowOver();
    Get<TaskPanel>().Retreat();
    // exchange stores this event's number and returns the previous one, so the message and the
    // report come once per event. A last level that ran out with tasks unclaimed gets here again
    // after a restart; phase and the icon are then set, and nothing is repeated.
    if (std::exchange(Save().TaskEndedNumber, Number()) == Number()) return;
    MessageSet(Text("TaskLeagueEnd1"));
    Analytics().SupabaseEvent("funnel_Task_TimeEnd", Level());
}

bool TaskManager::AllClaimed() const {
    return std::ranges::all_of(ClaimFields, [this](auto field) { return Save().*field != 0; });
}

const TaskClass& TaskManager::TaskAt(int level, int index) const {
    return taskLists.at(static_cast<size_t>(level)).at(static_cast<size_t>(index));
}

int TaskManager::Progress(int index) const {
    return ProgressOf(Save(), index);
}

// Ready is worked out, not stored: with a taskValue of 100, 99 is InProgress and 100 is Ready. The
// claim flag is tested before the count, which stays full after a claim.
TaskState TaskManager::StateOf(int index) const {
    if (phase != Phase::Running) return TaskState::Locked;
    if (ClaimOf(Save(), index) != 0) return TaskState::Claimed;
    return Progress(index) >= TaskAt(Level(), index).taskValue ? TaskState::Ready : TaskState::InProgress;
}

// Progress of a kind that the current level does not ask for is dropped, not kept for a later
// level.
void TaskManager::AddProgress(TaskItemType kind, int64_t amount) {
    if (phase != Phase::Running || amount <= 0) return;
    const std::optional<int> index = CheckTask(taskLists.at(static_cast<size_t>(Level())), kind);
    if (!index) return;
    Log("Add {} Task : {} , Index = {}", TaskWord(kind), amount, *index);
    if (kind == TaskItemType::Buy || kind == TaskItemType::Marathon) {
        Analytics().SupabaseEvent("funnel_Task_" + TaskWord(kind), static_cast<double>(amount));
    }
    // A purchase is counted as it is paid, so that a game killed just after keeps it, and shown when the store hands
    // it on to the tasks, 2.1 s later.
    constexpr engine::Duration purchaseShownAfter = 2.1s;
    ValueAdd(*index, amount, kind == TaskItemType::Buy ? purchaseShownAfter : engine::Duration{});
}

// The count stops at the target, and the panel is told what was really added: 45 of 50 plus 10
// gives 50, shown as 5. A claimed task is full already and adds 0.
void TaskManager::ValueAdd(int index, int64_t value, engine::Duration shownAfter) {
    int& progress = ProgressOf(Save(), index);
    const int before = progress;
    progress = std::min(SaturatingAdd(progress, value), TaskAt(Level(), index).taskValue);
    Get<TaskPanel>().ShowAdded(index, progress - before, shownAfter);
}

void TaskManager::Claim(int index) {
    // A second tap finds the task Claimed and pays nothing.
    if (StateOf(index) != TaskState::Ready) return;
    Log("Task Complete and Get Reward , index : {}", index);
    ItemGetReward(index);
    Analytics().DesignEvent("Task_Get");
}

void TaskManager::ItemGetReward(int index) {
    const TaskClass& task = TaskAt(Level(), index);
    ClaimOf(Save(), index) = 1;
    // Matters for a skip, whose count is still short of the target.
    ProgressOf(Save(), index) = task.taskValue;
    RewardAdd(task.taskReward);
    Get<TaskPanel>().ShowClaim(index, task.taskReward);
    // Must be last: it may move to the next level and clear the flags just written.
    CheckMainSlider();
}

void TaskManager::CheckMainSlider() {
    SetSlider(SaturatingAdd(Save().TaskSlider, 1));
    // An exact match pays a cap once, as claims move the slider by one: with a cap of 5, the step
    // from 4 to 5 pays and the step to 6 does not.
    const auto opened = std::ranges::find(mainRewards, Save().TaskSlider, &TaskMainReward::cap);
    if (opened != mainRewards.end()) {
        RewardAdd(opened->reward);
        Get<TaskPanel>().ShowRewardAnimation(opened->reward);
        Analytics().DesignEvent(fmt::format("Task_Slider{}", opened->cap));
    }
    if (!AllClaimed()) return;
    AdvanceToNextLevel();
    Analytics().DesignEvent("Task_LevelUp");
}

void TaskManager::SetSlider(int value) {
    Save().TaskSlider = value;
    if (phase == Phase::Off) return;
    // A slider left from an earlier event must not be sent to this event's board.
    if (Save().TaskNumber == Number()) board.SendScore(leaderBoardId(), value);
    Get<TaskPanel>().SetupItems();
}

void TaskManager::RewardAdd(const Reward& reward) {
    Get<Rewards>().Grant(reward);
    if (reward.kind == RewardKind::Charge) {
        Analytics().SupabaseEvent("funnel_Task_ChargeGet", static_cast<double>(reward.amount));
    }
}

// For event 12, level 3, task 1 this is "12-3-1", with level and task counted from 0. Once the
// level moves on, the old text matches no task.
std::string TaskManager::SkipPayload(int index) const {
    return fmt::format("{}-{}-{}", Number(), Level(), index);
}

void TaskManager::BuyCancelPack(int index) {
    if (!CanSkip(index)) return;
    Get<StoreManager>().PurchaseProduct(
        {.index = products::TaskCancel, .seller = SkipSeller, .payload = SkipPayload(index)});
}

// A payment can come late: when its task has been claimed, or its level has closed, it becomes credit.
void TaskManager::CancelTask(const Purchase& purchase) {
    // The payment may arrive before the event is taken up, and CanSkip refuses everything while
    // phase is Off.
    StartProcess(false);
    for (int index = 0; index < TasksPerLevel; ++index) {
        if (purchase.order.payload != SkipPayload(index) || !CanSkip(index)) continue;
        Log("Task Cancel and Get Reward , index : {}", index);
        // Set before the reward: if this claim closes the level, ResetLevel clears the flag for
        // the next one. Set afterwards, it would use up the new level's skip.
        Save().TaskCancel = 1;
        ItemGetReward(index);
        return Analytics().DesignEvent("Task_Cancel");
    }
    Get<PurchaseGrants>().RefundAsCredit(purchase);
}

void TaskManager::TaskSliderAddManuel(int value) {
    SetSlider(SaturatingAdd(Save().TaskSlider, value));
}

void TaskManager::TaskSliderZeroManuel() {
    SetSlider(1);
}

void TaskManager::TaskCancelButtonReset() {
    Save().TaskCancel = 0;
    // While Off the task lists may be unfilled, and the panel reads them.
    if (phase != Phase::Off) Get<TaskPanel>().SetupItems();
}

}  // namespace game
