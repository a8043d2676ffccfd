#pragma once

#include <memory>
#include <optional>

#include "game/events/weekly/event_profile.h"
#include "game/events/weekly/weekly_rules.h"
#include "game/slot/manager.h"
#include "game/startup/config_save_data.h"

namespace game {

class WeeklyEventBoards;
class WeeklyEventView;

/// The weekly event: while its window is open, certain plays earn points, which climb a ladder of rewards.
class WeeklyEventManager : public Manager, public hooks::WeeklyChallenge {
public:
    explicit WeeklyEventManager(slotManager& hub);

    /// Takes up the configured event, unless one is running or being set up.
    void GetChallengeData();
    /// The festival's bonus on checkpoint rewards, in percent; 0 ends it.
    void SetFestival(int percent) { festivalStateLastTime = percent; }

    hooks::ChallengeState Challenge() const override;
    int ActionValue(int index) const override;
    hooks::FlyIn FlightOf(int64_t points) const override;
    void AddActionCount(int64_t points) override;
    engine::Task<> ShowActionCount() override;

    void OnStart() override;

private:
    using EventConfig = ConfigSaveData::EventConfigClass;

    /// Points that are paid and not yet shown.
    struct Climb {
        LadderPosition from;
        LadderPosition to;
        std::vector<Reward> rewards;
    };

    engine::Task<> SetUp();
    engine::Task<> EnsureEventCheckpointLoaded();
    void TakeUpWindow();
    void EventAvailableProcess(DateTime challengeEndTime);
    void EnterNewEvent();
    void CheckPreviousEvent();
    void ChallengeEndNow();
    void StartNextEvent();

    engine::Task<> EventIconProcess(std::string eventIconTag);
    void SetEventSprite(std::string picture);

    std::vector<Reward> PayCheckpoints(int first, int end);
    engine::Task<> AnimateClimb(LadderPosition from, LadderPosition to);
    /// What the collected checkpoints paid, one kind after another, once their pop-up is closed.
    engine::Task<> SetReward(std::vector<Reward> totals, std::vector<std::shared_ptr<void>> heldCoins);
    void SetEventData();
    void OpenDetails();

    LadderPosition Position() const { return {Save().CheckPointNumber, Save().ActionPoint}; }
    CheckpointPrize PrizeAt(int checkPointNumber) const;

    WeeklyEventView& view;
    WeeklyEventBoards& boards;
    EventLadder ladder;
    std::optional<EventConfig> eventDataBefore;
    std::optional<EventConfig> eventData;
    std::optional<EventConfig> eventDataNext;
    /// Null while no event runs.
    const EventProfile* profile = nullptr;
    std::vector<int> actionValueList;
    int festivalStateLastTime = 0;
    bool climbing = false;
    std::optional<Climb> unshown;
    /// Keeps the chests that the unshown climb gave for its show.
    std::shared_ptr<void> chestsHeld;
    /// Keeps the coins of the unshown climb out of the shown balance until their burst.
    std::vector<std::shared_ptr<void>> coinsHeld;
    engine::TaskHandle settingUp;
    engine::TaskHandle iconDownload;
};

}  // namespace game
