/*
 * Loads the levels, moves the save along them and draws the track with its claimable rewards.
 * Advance and WayLevelGiftSet change the save itself, while drawing uses the copy from Shown,
 * which leaves out score whose banner is still to come. The missions hold score back before they
 * add it and release it with each banner. Levels have to be loaded before score can pass any.
 */
#include "game/events/way/way_track.h"

#include "game/core/backend/backend_client.h"
#include "game/events/way/golden_pass.h"
#include "game/events/way/way_manager.h"
#include "game/events/way/way_missions.h"
#include "game/slot/level/reward_factor.h"

namespace game {
namespace {

constexpr int OpeningsWithHint = 100;

VipRewardFactor Growth(const engine::Prefs& prefs) {
    return StoredRewardFactor(prefs, reward_factors::Way);
}

std::string RewardState(int level, int paid, int payable) {
    // With 2 paid and 4 payable, level 2 is taken, levels 3 and 4 are ready, and level 5 has no
    // state.
    if (level <= paid) return "taken";
    return level <= payable ? "ready" : "";
}

}  // namespace

void WayItem::SetItem(const Manager& owner, const MainSaveData& save, const WayStep& step, int countItem) {
    const bool passed = countItem <= save.WayLevel;
    const bool goldenOpen = passed && save.GoldenPurchase == 1;
    // Items count from 1 and WayLevel is the number passed: at 3, items 1 to 3 are passed, 4 is
    // current and the rest are ahead.
    SetState(passed ? "passed" : countItem - 1 == save.WayLevel ? "current" : "ahead");
    countText.Set(std::to_string(countItem));
    // The Way writes its amounts with the long unit words, on the track and in its panels alike.
    free.Set(owner, step.free, UnitWords::Long);
    free.SetState(RewardState(countItem, save.WayLevelGift, save.WayLevel));
    golden.Set(owner, step.golden, UnitWords::Long);
    // Without the pass nothing is payable, so an unpaid golden reward gets no state even on a
    // level that is passed.
    golden.SetState(RewardState(countItem, save.WayLevelGiftGold, goldenOpen ? save.WayLevel : 0));
    // The locks go when the track is loaded with the pass, or one after another once it is bought.
}

WayTrack::WayTrack(slotManager& hub) : Manager(hub, "WayTrack") {
    endTimeText.words = Countdown::Words::Days;
    wayPanel.onShown = [this] { OpenWayPanel(); };
    goldenVipButton.onClick = [this] { Get<GoldenPass>().Offer(); };
    missionButton.onClick = [this] { Get<WayMissions>().missionPanel.Show(); };
    boardButton.onClick = [this] { Get<WayManager>().GetLeagueLeaderBoard(); };
    prizesButton.onClick = [this] { Get<WayManager>().OpenWayPanelPromote(); };
}

engine::Task<> WayTrack::Load() {
    try {
        const auto rows = co_await Client().From<GoldenWayData>().Order(&GoldenWayData::Index).Get();
        // Filled aside and moved in once whole, so a failed request or a bad row leaves wayBuckets
        // as it was.
        std::vector<WayStep> steps;
        for (const GoldenWayData& row : rows) steps.push_back(WayStep::Read(row, Growth(Prefs()), Save().UserVipType));
        wayBuckets = std::move(steps);
    } catch (const std::exception& error) {
        Log("Get Golden Way Bucket Error : {}", error.what());
    }
    // Draw indexes the items by level, so they must match wayBuckets before Advance draws.
    wayItemList.Resize(Narrow<int>(wayBuckets.size()));
    // With the pass, the levels passed come without their locks, and the others lose theirs one after another.
    const bool owned = Save().GoldenPurchase == 1;
    for (int index = 0; index < wayItemList.Size(); ++index)
        wayItemList[index].lockImage.SetShown(!owned || index >= Save().WayLevel);
    Advance();
    if (owned) UnlockAll();
}

void WayTrack::ShowSeason(const LeagueSeason& season, const LotteryTicketData& ticket) {
    const VipRewardFactor growth = Growth(Prefs());
    helpPanel.text.Set(Localize().Format("wayHelp", growth.step, growth.factor));
    seasonText.Set(Localize().Format("waySeason", season.leagueNumber));
    endTimeText.RunUntil(season.endTime);
    ticketBox.Set(*this, ticket);
}

void WayTrack::Advance() {
    PassLevels(Save(), wayBuckets);
    Draw();
}

void WayTrack::CheckReward() {
    // Draw fills claimItems, so it has to come before the test for something to claim.
    Draw();
    if (!claimItems.Empty()) claimPanel.Show();
}

void WayTrack::UnlockAll() {
    Start(UnlockAllLockImage());
}

void WayTrack::OpenWayPanel() {
    // Each opening makes up for rows that did not arrive at the season's start; the check keeps a
    // second opening from loading alongside the first.
    if (!reloading.Running()) reloading = Start(LoadAgain());
    CheckReward();
    if (Save().WaySeen == 0) helpPanel.Show();
    missionButton.SetState(Save().WaySeen < OpeningsWithHint ? "calling" : "");
    // Raised last, so the first opening still reads 0 and shows the help, and the hint stays for
    // openings 0 to 99.
    Increase(Save().WaySeen);
}

engine::Task<> WayTrack::LoadAgain() {
    if (wayBuckets.empty()) co_await Load();
    co_await Get<WayMissions>().GetMissionBucket();
}

void WayTrack::HoldBack(int64_t score) {
    Increase(held, score);
}

void WayTrack::ShowHeld(int64_t score) {
    held = std::max<int64_t>(held - score, 0);
    Draw();
}

MainSaveData WayTrack::Shown() const {
    MainSaveData shown = Save();
    if (held == 0) return shown;
    const int64_t total = std::max<int64_t>(WayScoreTotalProcess(shown, wayBuckets) - held, 0);
    // The score is played again from level 0, since what is held may reach back over a level. With
    // checkpoints 100 and 200, level 1 with 50 left is 150 in total; with 80 held, it draws as
    // level 0 with 70.
    shown.WayLevel = 0;
    shown.WayScore = Saturate<int>(total);
    PassLevels(shown, wayBuckets);
    // A claim made meanwhile took what the save holds; it shows as taken at the levels drawn.
    shown.WayLevelGift = std::min(shown.WayLevelGift, shown.WayLevel);
    shown.WayLevelGiftGold = std::min(shown.WayLevelGiftGold, shown.WayLevel);
    return shown;
}

void WayTrack::Draw() {
    const MainSaveData shown = Shown();
    for (int index = 0; const WayStep& step : wayBuckets) {
        wayItemList[index].SetItem(*this, shown, step, index + 1);
        ++index;
    }
    DrawProgress(shown);
    goldenVipButton.SetShown(shown.GoldenPurchase != 1 && !wayBuckets.empty());

    // Taken from the copy, so a level's rewards are not offered before the banner that passes it.
    // The claim itself reads the save and may pay more.
    const std::vector<Reward> unpaid = UnpaidRewards(shown, wayBuckets);
    claimItems.Clear();
    for (const Reward& reward : unpaid) claimItems.Add().Set(*this, reward, UnitWords::Long);
    rewardButton.SetShown(!unpaid.empty());
    auto& way = Get<WayManager>();
    way.icon.notifyIcon.SetShown(!unpaid.empty() && way.Season().StateAt(Now()) == LeagueState::Running);
}

void WayTrack::DrawProgress(const MainSaveData& save) {
    // Without levels, a WayLevel of 0 would already count as complete.
    const bool complete = !wayBuckets.empty() && save.WayLevel >= std::ssize(wayBuckets);
    slider.SetShown(!wayBuckets.empty());
    endBox.SetShown(complete);
    if (wayBuckets.empty()) return;
    // A complete track has no next level, so the last is drawn full: with ten levels, index 9 and
    // number 10, whatever score is left over.
    const int index = std::clamp(save.WayLevel, 0, wayItemList.Size() - 1);
    const int checkPoint = wayBuckets[index].checkPoint;
    const int score = complete ? checkPoint : save.WayScore;
    counterText.Set(std::to_string(index + 1), index + 1);
    slider.Set(score, checkPoint);
    slider.SetText(fmt::format("{}/{}", score, checkPoint));
}

void WayTrack::WayLevelGiftSet() {
    claimPanel.Hide();
    MainSaveData& save = Save();
    // Gathered now and not when the panel opened, for a level may have been passed since.
    const std::vector<Reward> rewards = UnpaidRewards(save, wayBuckets);
    if (rewards.empty()) return;
    const bool golden = save.GoldenPurchase == 1;
    // The counters move after the rewards are gathered, since UnpaidRewards reads them, and before
    // Grant, so a further claim finds nothing owed. The golden one moves just with the pass, which
    // keeps those rewards waiting for a later purchase.
    save.WayLevelGift = save.WayLevel;
    if (golden) save.WayLevelGiftGold = save.WayLevel;
    for (const Reward& reward : rewards) {
        if (reward.kind == RewardKind::Elixir) Increase(save.ElixirAddWay, reward.amount);
        if (reward.kind == RewardKind::Xp && golden) Increase(save.XpAddGiftCode, reward.amount);
    }
    Get<Rewards>().Grant(rewards);
    Get<Rewards>().Present(rewards, "wayTitle", Rewards::Amounts::LongWords);
    Draw();
}

engine::Task<> WayTrack::UnlockAllLockImage() {
    co_await engine::RealTime(1.14s);
    // The size is read anew after each wait, because a reload may resize the list in between.
    for (int index = 0; index < wayItemList.Size(); ++index) {
        wayItemList[index].lockImage.Hide();
        co_await engine::RealTime(0.34s);
    }
}

}  // namespace game
