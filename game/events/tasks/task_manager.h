#pragma once

#include "game/core/config/event_config.h"
#include "game/events/event_icon.h"
#include "game/events/lottery.h"
#include "game/events/score_sender.h"
#include "game/events/tasks/task_ladder.h"

namespace game {

struct Purchase;

enum class TaskState { Locked, InProgress, Ready, Claimed };

/// The task event: its window, its seven levels of a day each, the counting and the claims. TaskPanel shows it.
class TaskManager : public Manager, public hooks::ProgressHook<TaskItemType> {
public:
    /// A player who has completed the ladder waits for the end of the window, and its lottery.
    enum class Phase { Off, Coming, Running, Completed, Over };

    explicit TaskManager(slotManager& hub);

    /// Takes the event up, once. A new player meets it during the opening spins, and is shown round.
    void StartProcess(bool firstMeeting);
    void AddProgress(TaskItemType kind, int64_t amount) override;
    /// Pays a finished task of the current level.
    void Claim(int index);
    /// Buys the level's one skip for a task in progress.
    void BuyCancelPack(int index);

    // The administrator's edits, which open no main reward.
    void TaskSliderAddManuel(int value);
    void TaskSliderZeroManuel();
    void TaskCancelButtonReset();

    Phase taskEventState() const { return phase; }
    int Number() const { return TaskConfig::Read(Prefs()).number; }
    std::string leaderBoardId() const { return fmt::format("topTask-{}", Number()); }
    int Level() const { return std::clamp(Save().TaskLevel, 0, TaskLevels - 1); }
    /// The tasks claimed in this event; 0 for a player who took no part in it.
    int Slider() const { return Save().TaskNumber == Number() ? Save().TaskSlider : 0; }
    const TaskClass& TaskAt(int level, int index) const;
    /// These three are about the current level.
    int Progress(int index) const;
    TaskState StateOf(int index) const;
    bool CanSkip(int index) const { return Save().TaskCancel == 0 && StateOf(index) == TaskState::InProgress; }
    const std::vector<TaskMainReward>& MainRewards() const { return mainRewards; }
    const LotteryTicketData& Ticket() const { return ticket; }

    void OnStart() override { Start(StartWithScene()); }

    EventIcon icon{*this, "icon", "tasks/scroll", "teal", 10};
    /// The time left of the current level.
    Countdown timerText{*this, *this, "timerText"};

private:
    engine::Task<> StartWithScene();
    void ConfigSetup();
    void EnterPhase(LeagueState state);
    void StartEvent();
    void EndEvent();

    void TimeSet();
    void ResetLevel();
    void AdvanceToNextLevel();
    void OnTaskEventCompleted();
    bool AllClaimed() const;

    void ValueAdd(int index, int64_t value, engine::Duration shownAfter);
    void ItemGetReward(int index);
    void CheckMainSlider();
    void SetSlider(int value);
    void RewardAdd(const Reward& reward);
    void CancelTask(const Purchase& purchase);
    std::string SkipPayload(int index) const;

    Phase phase = Phase::Off;
    EventWindow window;
    TaskLists taskLists;
    std::vector<TaskMainReward> mainRewards;
    LotteryTicketData ticket;
    ScoreSender board{*this, " Task"};
    Lottery lottery{*this, "TaskLottery", "taskTitle", "teal"};
};

}  // namespace game
