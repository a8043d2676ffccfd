#pragma once

#include <deque>

#include "game/events/way/mission_item_manager.h"
#include "game/slot/countdown.h"

namespace game {

/// The Golden Way's eleven daily missions. A checkpoint is paid the moment it is reached; only the pop-ups take turns.
class WayMissions : public Manager, public hooks::ProgressHook<MissionType> {
public:
    explicit WayMissions(slotManager& hub) : Manager(hub, "WayMissions") {}

    /// Reads the missions, unless they are here already. Without them nothing is counted.
    engine::Task<> GetMissionBucket();
    /// Takes up the server's day, afresh if the save is of another, and does so again at each midnight.
    void BeginDay();
    void Stop();

    /// Counts progress while the season runs. What comes before this run's set-up knows whether it does, such as the
    /// answer to a request of an earlier run, waits in the save for it.
    void AddProgress(MissionType kind, int64_t amount) override;
    /// Counts what waited for the set-up, if the season runs, and forgets it.
    void TakeWaiting();

    ui::Dialog missionPanel{*this, "missionPanel", "events/way/Missions"};

private:
    /// One checkpoint in a mission's details. Its state is "taken" once it is paid.
    struct DetailItem : ui::Group {
        using Group::Group;
        ui::Label checkPointText{*this, "checkPointText"};
        ui::Label rewardText{*this, "rewardText"};
    };

    struct Payment {
        MissionType type;
        int64_t score;
    };

    static constexpr engine::Duration bannerShownFor = 2s;
    /// How often a shown banner looks whether a dialog has come over the pages.
    static constexpr engine::Duration bannerLook = 100ms;

    void ReSetMissions();
    void Draw();
    void SetupPanelDetail(int slot);
    void GoToMission(MissionType type);
    engine::Task<> ShowPayments();

    std::vector<Mission> missionBuckets;
    std::deque<Payment> unshown;
    engine::TaskHandle showing;

    Countdown timerTextMission{*this, missionPanel, "timerTextMission"};
    ui::Label scoreDayText{missionPanel, "scoreDayText"};
    ui::List<MissionItemManager> missionItemList{missionPanel, "missionItemList"};

    ui::Dialog detailPanel{*this, "detailPanel", "events/way/MissionDetail"};
    ui::Picture detailIcon{detailPanel, "detailIcon"};
    ui::Label detailTitle{detailPanel, "detailTitle"};
    ui::Label sumMissionCountText{detailPanel, "sumMissionCountText"};
    ui::List<DetailItem> itemList{detailPanel, "itemList"};

    ui::Screen fadeChocolate{*this, "fadeChocolate", "events/way/MissionPaid", ui::Layer::Effect};
    ui::Picture fadeChocolateIcon{fadeChocolate, "fadeChocolateIcon"};
    ui::Label fadeChocolateText{fadeChocolate, "fadeChocolateText"};
};

}  // namespace game
