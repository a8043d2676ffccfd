/*
 * Runs the weekly event: it waits for the clock, loads the ladder of checkpoints, opens the
 * configured event if its window is running, and moves on to the next one after the end. `profile`
 * is set while an event is on and null otherwise, and methods here test it for that. Points take
 * two steps: AddActionCount marks and pays them at once, and ShowActionCount later plays the climb
 * and the gains. Between the two, `unshown` keeps what is still to be shown, while `chestsHeld`
 * and `coinsHeld` keep the gains out of sight.
 */
#include "game/events/weekly/weekly_event_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/storage_downloader.h"
#include "game/events/event_window.h"
#include "game/events/weekly/event_boards.h"
#include "game/events/weekly/event_view.h"
#include "game/slot/machine/machine_manager.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"
#include "game/store/cards/chest_manager.h"

namespace game {
namespace {

constexpr auto startDelay = 2.5s;
constexpr auto pauseBetweenEvents = 9.5s;
constexpr int setUpAttempts = 2;

/// Stands in until the event's own symbol has been downloaded.
constexpr const char* plainSprite = "icon/ticket";
constexpr int iconAttempts = 3;
constexpr uintmax_t smallestIcon = 1000;

/// The bar stops this long at each checkpoint passed before it shows the next one's reward.
constexpr engine::Duration checkpointPause = 0.2s;
/// After the pop-up of what the checkpoints gave, each kind shows as it is counted in, this far apart.
constexpr engine::Duration kindPause = 1.1s;
constexpr int coinBurstRate = 250;

}  // namespace

WeeklyEventManager::WeeklyEventManager(slotManager& hub)
    : Manager(hub, "WeeklyEventManager"),
      view(Get<WeeklyEventView>()),
      boards(Get<WeeklyEventBoards>()),
      ladder{.newerUserState = NewcomerDivisor(Save().VillageNumber, Save().topListEvent)},
      eventDataBefore(Config().eventDataBefore),
      eventData(Config().eventData),
      eventDataNext(Config().eventDataNext) {
    view.rankButton.onClick = [this] {
        if (Get<MainPages>().Free()) boards.GetEventLead();
    };
    view.boardButton.onClick = [this] { boards.GetEventLead(); };
    view.detailButton.onClick = [this] { OpenDetails(); };
    // A new village, a player level or the festival changes the reward on show.
    view.challengeTimer.onTick = [this](TimeSpan) {
        // Skipped during a climb, because the saved points are already the final ones and the bar
        // would jump to them in mid-animation.
        if (!climbing) SetEventData();
    };
}

void WeeklyEventManager::OnStart() {
    if (Save().VillageNumber > 0) After(startDelay, [this] { GetChallengeData(); });
}

void WeeklyEventManager::GetChallengeData() {
    // Does nothing while an event is on or a set-up is running, so repeated calls never start a
    // second one.
    if (!profile && !settingUp.Running()) settingUp = Start(SetUp());
}

engine::Task<> WeeklyEventManager::SetUp() {
    co_await Get<ServerClock>().FirstReading();
    // A throw from TakeUpWindow leads to one more attempt, which reads the ladder again only if it
    // is still empty. After that the event stays closed until GetChallengeData is called again.
    for (int attempt = 0; attempt < setUpAttempts; ++attempt) {
        co_await EnsureEventCheckpointLoaded();
        try {
            TakeUpWindow();
            Get<MachineManager>().CallSlotTest();
            co_return;
        } catch (const std::exception& error) {
            Log("❌ GetChallengeData error: {}", error.what());
        }
    }
}

engine::Task<> WeeklyEventManager::EnsureEventCheckpointLoaded() {
    if (ladder.Size() > 0) co_return;
    // A failure is only logged here. The empty ladder then makes EventAvailableProcess throw,
    // while an event that has ended can still be settled without one.
    try {
        ladder.eventRewardBucket =
            co_await Client().From<EventCheckpointData>().Order(&EventCheckpointData::RewardIndex).Get();
        Log("✅ EventCheckpointData loaded. Count: {}", ladder.Size());
    } catch (const std::exception& error) {
        Log("❌ Failed to load EventCheckpointData: {}", error.what());
    }
}

void WeeklyEventManager::TakeUpWindow() {
    if (!eventData) throw std::runtime_error("no event is configured");
    const auto window = EventWindow::Read(eventData->eventTimeStart, eventData->eventTimeEnd);
    if (!window) throw std::runtime_error("its window is not two dates");
    const LeagueState state = window->StateAt(Now());
    if (state == LeagueState::Ended) {
        Log("⏰ Event ended");
        // The event may have ended while the game was closed. Its board has to be chosen first,
        // because ChallengeEndNow settles whatever CurrentLeadTag returns.
        boards.SetEventLeaderBoardData(eventData->eventNumber, eventData->eventCondition);
        ChallengeEndNow();
    } else if (state == LeagueState::Running && Save().EventNumberComplete < eventData->eventNumber) {
        EventAvailableProcess(window->endTime);
    }
}

void WeeklyEventManager::EventAvailableProcess(DateTime challengeEndTime) {
    // Tested before `profile` is set; otherwise the event would count as on, and GetChallengeData
    // would refuse to try again.
    if (ladder.Size() == 0) throw std::runtime_error("the ladder has no checkpoints");
    profile = &EventProfileOf(eventData->eventType);
    // Has to precede the next two calls: the board is chosen by VipStart and the previous one by
    // VipStartPrevious, and both are set in here. A restart during the same event skips it and so
    // keeps the points.
    if (Save().ChallengeNumberTake < eventData->eventNumber) EnterNewEvent();
    boards.SetEventLeaderBoardData(eventData->eventNumber, eventData->eventCondition);
    CheckPreviousEvent();
    Analytics().DesignEvent("ChallengeStart");

    // The profile names which config text holds the points, as -> binds tighter than .* does. The
    // parsed list serves both the page and ActionValue.
    actionValueList = MireUtility::StrToIntList(TrimEnd(WeeklyEventConfig::Read(Prefs()).*profile->points));
    view.Describe(eventData->eventName, *profile, actionValueList);
    // Set after Describe has built the lines, and before the download starts, so that it cannot
    // overwrite the real icon.
    SetEventSprite(plainSprite);
    iconDownload = Start(EventIconProcess(eventData->eventIconTag));
    view.challengeTimer.RunUntil(challengeEndTime, [this] { ChallengeEndNow(); });
    view.sliderObject.Show();
    // Choosing the board reset the latest score to 0. Sending the score already reached restores
    // it, and with it the rank, after a restart.
    boards.AutomaticScoreSetGet(ladder.ScoreProcess(Position()));
}

void WeeklyEventManager::EnterNewEvent() {
    Log(" Start New Event : {}", eventData->eventNumber);
    MainSaveData& save = Save();
    save.ChallengeNumberTake = eventData->eventNumber;
    save.ActionPoint = 0;
    save.CheckPointNumber = 0;
    // With VipStart 3 and UserVipType 5, VipStartPrevious becomes 3 and VipStart 5.
    save.VipStartPrevious = std::exchange(save.VipStart, save.UserVipType);
    // The test is made when the callback runs, so the page stays hidden if the event has ended by
    // then.
    Get<ActivePanelManager>().AddPanel([this] { view.eventPanel.SetShown(profile != nullptr); });
}

void WeeklyEventManager::CheckPreviousEvent() {
    if (!eventDataBefore) return;
    // The event before is taken to be the one numbered one lower. Its tag is rebuilt from its own
    // condition and the level at which the player entered it.
    const int number = eventData->eventNumber - 1;
    const std::string leadTag =
        EventBoardId(number, IndexCap(eventDataBefore->eventCondition, Save().VipStartPrevious));
    Log(" previous leaderBoard tag : {}", leadTag);
    boards.Start(boards.CheckLeadsReward(number, leadTag));
}

void WeeklyEventManager::ChallengeEndNow() {
    Log(" Event Time End ");
    // Cleared first, so that from here on AddActionCount takes no points and Challenge answers
    // None. The download has to be cancelled as well, because SetEventSprite reads `profile`.
    profile = nullptr;
    iconDownload.Cancel();
    view.sliderObject.Hide();
    view.eventPanel.Hide();
    Get<SpinTurn>().StopAutoSpin();
    Get<MachineManager>().RemoveEventSprite();
    // `eventData` is still the ended event here; StartNextEvent replaces it only after the pause.
    boards.Start(boards.CheckLeadsReward(eventData->eventNumber, boards.CurrentLeadTag()));
    After(pauseBetweenEvents, [this] { StartNextEvent(); });
}

void WeeklyEventManager::StartNextEvent() {
    // Moves each event one place along: 7, 8 and 9 become 8, 9 and none. When none is left,
    // TakeUpWindow throws, the error is logged, and the chain stops.
    eventDataBefore = std::exchange(eventData, std::exchange(eventDataNext, std::nullopt));
    GetChallengeData();
}

engine::Task<> WeeklyEventManager::EventIconProcess(std::string eventIconTag) {
    // Only a file that is too small is tried again; a download that yields no path ends the
    // process at once.
    for (int attempt = 0; attempt < iconAttempts; ++attempt) {
        const auto path =
            co_await slManager.game.Storage().DownloadBundleFromStorage(StorageFolders::Pictures, eventIconTag);
        if (!path) co_return Log("❌ Event Icon Process Download Error: {}", eventIconTag);

        std::error_code failure;
        // On failure file_size returns the largest uintmax_t, which would pass the size test, so
        // the error code is tested too.
        if (std::filesystem::file_size(*path, failure) >= smallestIcon && !failure) {
            Log("✅ Event Icon downloaded: {}", path->string());
            Prefs().SetString("pEventIcon", path->string());
            co_return SetEventSprite("file:" + path->string());
        }
        Log("Png Loader File might be incomplete or corrupted due to small size: {}", path->string());
        // A file that is there is never fetched again.
        std::filesystem::remove(*path, failure);
    }
}

void WeeklyEventManager::SetEventSprite(std::string picture) {
    view.SetupNewItemSprite(picture);
    // Needs a running event, since `profile` is read unchecked. Attacks and Raids put no symbol on
    // the reels.
    if (profile->symbolOnReels) Get<MachineManager>().AddEventSprite(std::move(picture));
}

hooks::ChallengeState WeeklyEventManager::Challenge() const {
    return profile ? profile->challengeState : hooks::ChallengeState::None;
}

int WeeklyEventManager::ActionValue(int index) const {
    // With three values, index 3 gives 0, so a play without configured points is worth nothing.
    return index >= 0 && index < std::ssize(actionValueList) ? actionValueList[static_cast<size_t>(index)] : 0;
}

hooks::FlyIn WeeklyEventManager::FlightOf(int64_t points) const {
    return {points, view.eventIconObj.Name(), view.openButton.Path()};
}

void WeeklyEventManager::AddActionCount(int64_t points) {
    if (!profile) return;
    Log(" Event Add Point : {}", points);
    const LadderPosition from = Position();
    const LadderPosition to = ladder.Advance(from, points);
    // The points and the checkpoints they pass are marked and paid in one step, before anything of them is shown, so
    // that a game that dies before or during the show loses nothing.
    if (!chestsHeld) chestsHeld = std::shared_ptr<void>(new auto(Get<ChestManager>().Postpone()));
    Save().CheckPointNumber = to.checkPointNumber;
    Save().ActionPoint = to.actionPoint;
    // Pays from the old checkpoint up to, but not including, the new one: a move from 2 to 4 pays
    // 2 and 3. Chests are held back before this, as a prize may be one.
    std::vector<Reward> rewardList = PayCheckpoints(from.checkPointNumber, to.checkPointNumber);
    boards.AutomaticScoreSetGet(ladder.ScoreProcess(to));

    // Several calls before one show merge: the first start stays, the end moves on and the rewards
    // add up, so the player sees a single climb.
    if (!unshown) unshown = Climb{.from = from, .to = to, .rewards = {}};
    unshown->to = to;
    std::ranges::move(rewardList, std::back_inserter(unshown->rewards));
}

engine::Task<> WeeklyEventManager::ShowActionCount() {
    if (!unshown) co_return;
    // Taken out before the first wait, as are the guards below, so points that arrive during the
    // show begin a climb of their own.
    const Climb climb = *std::exchange(unshown, std::nullopt);
    {
        const std::shared_ptr<void> laterChests = std::exchange(chestsHeld, nullptr);
        std::vector<std::shared_ptr<void>> laterCoins = std::exchange(coinsHeld, {});
        co_await AnimateClimb(climb.from, climb.to);
        Get<Rewards>().Present(climb.rewards, "eventCheckpointTitle", Rewards::Amounts::Digits);
        co_await Get<Rewards>().Presented();
        co_await SetReward(Collection(climb.rewards), std::move(laterCoins));
    }
    // Stands outside the block, whose end lets go of the held chests; inside it, this would wait
    // for chests that are still held back.
    co_await Get<ChestManager>().Opened();
}

engine::Task<> WeeklyEventManager::SetReward(std::vector<Reward> totals, std::vector<std::shared_ptr<void>> heldCoins) {
    // The list is already summed by kind, so the first match is the whole amount, and a missing
    // kind counts as 0.
    const auto total = [&totals](RewardKind kind) {
        const auto found = std::ranges::find(totals, kind, &Reward::kind);
        return found == totals.end() ? 0 : found->amount;
    };
    // Paid when the checkpoints were marked; only their show is left.
    if (total(RewardKind::Coin) > 0) {
        // Let go just before the burst, so that the balance rises together with the coins.
        heldCoins.clear();
        Get<Wallets>().ShowCoinBurst(coinBurstRate);
        co_await engine::RealTime(kindPause);
    }
    if (const int64_t elixir = total(RewardKind::Elixir); elixir > 0) {
        Get<Wallets>().ShowElixirGain(elixir);
        co_await engine::RealTime(kindPause);
    }
}

std::vector<Reward> WeeklyEventManager::PayCheckpoints(int first, int end) {
    std::vector<Reward> rewardList;
    for (int number = first; number < end; ++number) rewardList.push_back(PrizeAt(number).reward);
    // Paid by kind, but shown one cell for each checkpoint.
    const std::vector<Reward> totals = Collection(rewardList);

    for (const Reward& reward : totals) {
        // Out of the shown balance until their burst, after the pop-up.
        if (reward.kind == RewardKind::Coin)
            coinsHeld.push_back(std::shared_ptr<void>(new auto(Get<Wallets>().HideGain(reward.amount))));
    }
    // Comes after the coins are hidden; the other way round, the balance would show them before
    // the pop-up.
    Get<Rewards>().Grant(totals);
    for (const Reward& reward : totals) {
        if (reward.kind == RewardKind::Elixir) Increase(Save().ElixirAddEvent, reward.amount);
        if (reward.kind == RewardKind::Coin) {
            Analytics().ResourceEvent(ResourceFlow::Source, "Coin", reward.amount, "Action", "Event");
        }
    }
    return rewardList;
}

engine::Task<> WeeklyEventManager::AnimateClimb(LadderPosition from, LadderPosition to) {
    const auto busy = engine::Raise(climbing);
    // From checkpoint 2 with 30 points to checkpoint 4 with 10, the bar runs from 30 to the target
    // of 2, from 0 to the target of 3, and from 0 to 10. The test for Finished stops a climb that
    // reaches the end, where no checkpoint is left to read.
    for (int number = from.checkPointNumber; number <= to.checkPointNumber && !ladder.Finished(number); ++number) {
        const bool passed = number < to.checkPointNumber;
        const int64_t target = ladder.Target(number);
        view.SetRewardData(PrizeAt(number));
        co_await view.EventSliderAnimate(number == from.checkPointNumber ? from.actionPoint : 0,
                                         passed ? target : to.actionPoint, target);
        if (!passed) break;
        view.checkpointPassed.Play();
        PlaySound("win");
        co_await engine::RealTime(checkpointPause);
    }
    // Writes the exact position, as the animation adds up rounded steps, and gives a completed
    // ladder its finished look.
    SetEventData();
}

void WeeklyEventManager::SetEventData() {
    const auto [checkPointNumber, actionPoint] = Position();
    // Returns before Target and PrizeAt, which need a checkpoint that exists.
    if (ladder.Finished(checkPointNumber)) return view.SetFinished();
    view.SetProgress(actionPoint, ladder.Target(checkPointNumber));
    view.SetRewardData(PrizeAt(checkPointNumber));
}

void WeeklyEventManager::OpenDetails() {
    std::vector<DetailCheckpoint> steps;
    // Worked out anew at each opening, so the amounts follow the present village and level.
    for (int number = 0; number < ladder.Size(); ++number)
        steps.push_back({ladder.Target(number), PrizeAt(number).reward});
    view.detailPanel.SetupData(steps, view.eventIconObj.Name());
    view.detailPanel.SetupEventCheckPointPanel(Save().CheckPointNumber);
}

CheckpointPrize WeeklyEventManager::PrizeAt(int checkPointNumber) const {
    // The bar, the details and the payment all take their prize from here, so they agree as long
    // as village, level and festival stay the same. The prize is not stored, and a change in one
    // of these applies from the next call.
    return PrizeOf(ladder.At(checkPointNumber), Save().VillageNumber, Save().UserVipType, festivalStateLastTime);
}

}  // namespace game
