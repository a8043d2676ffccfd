#pragma once

#include "game/events/progress_bar_detail_manager.h"
#include "game/events/tasks/task_manager.h"
#include "game/slot/panels/help_panel.h"

namespace game {

/// A task's line. Its state is "locked", "progress", "ready" or "claimed".
struct TaskItemManager : ui::Group {
    using Group::Group;

    ui::Button button{*this, "button"};
    ui::Picture itemIcon{*this, "itemIcon"};
    ui::Label descriptionText{*this, "descriptionText"};
    ui::Bar slider{*this, "slider"};
    ui::Label getText{*this, "getText"};
    RewardView reward{*this, "reward"};
    ui::Button cancelButton{*this, "cancelButton"};
    ui::Panel helpTouch{*this, "helpTouch"};
    ui::Cue rewardFade{*this, "rewardFade"};
};

/// The task event's screens: the page of tasks, its promotion, the skip's question and the board.
class TaskPanel : public Manager {
public:
    explicit TaskPanel(slotManager& hub);

    /// Sets out the event's terms, and tells a newcomer of it.
    void Introduce(bool firstMeeting);
    /// Turns to the level that the player is on.
    void LoadCurrentLevel();
    /// Redraws the tab on show and the main slider.
    void SetupItems();
    /// Shows what has just been added to a task's count, which the save holds already, now or once `after` has
    /// passed, and tells the player when that makes it ready.
    void ShowAdded(int index, int added, engine::Duration after);
    /// Tells the player, wherever they are, that a task can be claimed.
    void NotifySet(int index);
    void ShowClaim(int index, const Reward& reward);
    /// Shows a main reward of the slider, paid already, after the claim's own show.
    void ShowRewardAnimation(const Reward& reward);
    /// Closes all that needs a running event.
    void Retreat();

private:
    /// Its state is "passed", "current" or "locked", and its button's "selected".
    struct LevelTab : ui::Group {
        using Group::Group;
        ui::Button button{*this, "button"};
    };
    /// A main reward on the slider. Its state is "taken" once it is open.
    struct MainRewardMark : RewardView {
        using RewardView::RewardView;
        ui::Button button{*this, "button"};
        ui::Label capText{*this, "capText"};
    };

    void Open();
    void OpenTaskPanel();
    void LevelButtonCall(int levelIndex);
    /// Brings the rows back one after another.
    engine::Task<> ShowRows();
    engine::Task<> PresentMainReward(Reward reward);
    void SetupItem(TaskItemManager& item, int index);
    void SetupMainRewards();
    void TapItem(int index);
    void CancelCall(int index);
    void OpenGuideMainReward(const TaskMainReward& chosen);
    void GetLeaderBoardCall();
    void GetLeaderBoard();
    /// Part of a count in the save that is not shown yet.
    struct Unshown {
        int level = 0;
        int index = 0;
        int added = 0;
        int id = 0;
    };
    engine::Task<> ShowAddedLater(Unshown unshown, engine::Duration after);
    void AfterAdded(int index);
    int ShownProgress(int index) const;
    TaskState ShownState(int index) const;
    std::string RewardText(const Reward& reward) const;

    TaskManager& tasks;
    /// The level whose tab is shown.
    int callIndex = 0;
    int cancelTaskIndex = 0;
    bool guiding = false;
    engine::TaskHandle rowsComing;
    std::vector<Unshown> unshown;
    int lastUnshownId = 0;

    ui::Label taskIdText{*this, "taskIdText"};
    ui::Label eventTimeText{*this, "eventTimeText"};
    LotteryTerms moneyBox{*this, "moneyBox"};

    ui::Dialog taskPanel{*this, "taskPanel", "events/tasks/Tasks"};
    ui::Bar sliderMain{taskPanel, "sliderMain"};
    ui::List<MainRewardMark> mainRewards{taskPanel, "mainRewards"};
    ui::List<LevelTab> levelButtons{taskPanel, "levelButtons"};
    ui::List<TaskItemManager> items{taskPanel, "items"};
    ui::Button promoteButton{taskPanel, "promoteButton", [this] { promotePanel.Show(); }};
    ui::Button boardButton{taskPanel, "boardButton", [this] { GetLeaderBoardCall(); }};

    ui::Dialog promotePanel{*this, "promotePanel", "events/tasks/Promotion"};
    /// Shown until the event starts.
    ui::Widget timeStartText{promotePanel, "timeStartText"};
    ui::Button goButton{promotePanel, "goButton"};

    ui::Dialog taskCancelPanel{*this, "taskCancelPanel", "events/tasks/Skip"};
    ui::Label cancelTaskText{taskCancelPanel, "cancelTaskText"};
    RewardView cancelReward{taskCancelPanel, "cancelReward"};
    ui::Button buyButton{taskCancelPanel, "buyButton"};

    ui::Screen completeNotify{*this, "completeNotify", "events/tasks/Finished", ui::Layer::Effect};
    ui::Label completeNotifyIndexText{completeNotify, "completeNotifyIndexText"};

    HelpPanel firstHelpPanel{*this, "firstHelpPanel", "tasks/scroll", "taskTitle", "taskFirstHelp"};
    ProgressBarDetailManager guideMainPanel{*this, "guideMainPanel", "taskMainRewards", "teal"};
    BoardDialog leaderBoardPanel{*this, "leaderBoardPanel", {"leaderboard", "teal", "tasks/scroll", "icon/check"}};
};

}  // namespace game
