/*
 * Turns the hearts collected from friends into points on a ladder of rewards. The heart states are
 * kept as text in the preferences: a method parses them with GetHeartData, changes the list and
 * passes it to ResetHeartData, which stores it and updates buttons and badges. Collecting runs
 * from GetHeart to SetRemainder, which pays the steps reached and then moves the bar.
 * SetupFriendItems makes the rows that CheckHeartData fills.
 */
#include "game/social/friends/friend_manager.h"

#include "game/hooks/destinations.h"
#include "game/hooks/profile_cards.h"
#include "game/slot/day/day_cycle.h"
#include "game/slot/level/reward_factor.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/menu/menu_notification_manager.h"

namespace game {
namespace {

/// Points, type (1 elixir, 2 coins, 3 a token, 4 pet experience) and amount.
constexpr std::string_view hearthRewardAsset = "10-1-25\n20-2-250000\n30-4-500\n50-3-1\n80-1-100\n120-2-2000000";

}  // namespace

FriendItem::FriendItem(ui::Place place, std::string_view name, FriendManager& friends) : Group(place, name) {
    // The handlers read userId at the tap, so a row can change its friend without new wiring.
    profileButton.onClick = [this, &friends] { friends.Get<hooks::ProfileCards>().LoadUserData(userId); };
    getButton.onClick = [this, &friends] { friends.GetHeart(userId); };
    Hide();
}

FriendManager::FriendManager(slotManager& hub) : Manager(hub, "FriendManager") {
    Get<DayCycle>().OnNewDay([this] { NewDayData(); });
    Get<DayCycle>().OnDay([this] { StartProcess(); });
}

void FriendManager::StartProcess() {
    if (Save().FriendHelpSeen == 0) friendHelp.Show();
    Increase(Save().FriendHelpSeen);
    timerText.RunUntil(Get<DayCycle>().DayEnd());
}

void FriendManager::NewDayData() {
    HeartList hearts = GetHeartData();
    // Hearts still waiting to be collected outlast the day, as only the send states are cleared.
    hearts.ResetDayProcess();
    ResetHeartData(hearts);
}

void FriendManager::SetupFriendItems() {
    const PlayerLevel& level = Get<VipManager>().Row(Save().UserVipType);
    friendCapText.Set(std::to_string(level.friendCap));
    heartTypeText.Set(fmt::format("{}X", level.heartType));
    while (friendItems.Size() < level.friendCap) friendItems.Add(*this);
    // Rows from an earlier opening still hold their old friend, and ResetHeartData would treat
    // them as current if they stayed visible.
    for (FriendItem& row : friendItems) row.Hide();
    noFriends.Show();
    ShowLadder();
    friendPanel.Show();
}

void FriendManager::CheckHeartData(const std::string& fId, FriendItem& fItem) {
    fItem.userId = fId;
    fItem.Show();
    noFriends.Hide();
    // Comes after Show, since hidden rows are skipped. It also puts a friend who is new to the
    // stored list on it.
    ResetHeartData(GetHeartData());
}

void FriendManager::SetupGetItem(std::string_view senderId) {
    HeartList hearts = GetHeartData();
    hearts.Entry(senderId).getState = 1;
    ResetHeartData(hearts);
}

void FriendManager::GetHeart(std::string_view id) {
    // SetRemainder holds this panel while its animation runs; a tap in that time leaves the heart
    // waiting.
    if (getDisablePanel.Shown()) return;
    const PlayerLevel& level = Get<VipManager>().Row(Save().UserVipType);
    if (Save().DayHeart >= level.friendCap) return capGiftHelp.Show();
    HeartList hearts = GetHeartData();
    // Collect clears the waiting state as it answers, so a repeated tap ends here, before the
    // counters rise.
    if (!hearts.Collect(id)) return;
    Increase(Save().HeartGetCount);
    Increase(Save().DayHeart);
    ResetHeartData(hearts);
    Start(SetRemainder(level.heartType));
}

void FriendManager::ResetHeartData(HeartList hearts) {
    for (FriendItem& row : friendItems) {
        if (!row.Shown()) continue;
        const HeartData& state = hearts.Entry(row.userId);
        row.sendButton.SetEnabled(state.sendState == 0);
        row.getButton.SetEnabled(state.getState != 0);
    }
    Prefs().SetString(HeartDataKey, hearts.ToString());

    auto& badges = Get<MenuNotificationManager>();
    hearts.AnyToSend() ? badges.HeartSendNotifyAdd() : badges.HeartSendNotifyReduce();
    hearts.AnyWaiting() ? badges.HeartGiftNotifyAdd() : badges.HeartGiftNotifyReduce();
    autoNotification.SetShown(hearts.AnyToSend() || hearts.AnyWaiting());
}

HeartLadder FriendManager::GetRewardBucket() const {
    // Built anew for each use, so the amounts follow the current VIP type. The points of the steps
    // do not grow with it, and HeartCount keeps its place on the ladder.
    return {hearthRewardAsset, StoredRewardFactor(Prefs(), reward_factors::Friend, {0, 0}), Save().UserVipType};
}

void FriendManager::ShowLadder() {
    const auto [step, progress] = GetRewardBucket().ProcessCheckPoint(Save().HeartCount);
    heartSlider.Set(progress, step.ChekPoint);
    heartSlider.SetText(fmt::format("{}/{}", progress, step.ChekPoint));
    nextReward.Set(*this, step.reward);
}

engine::Task<> FriendManager::SetRemainder(int points) {
    // Earned needs the count as it stood before the new points.
    const std::vector<Reward> earned = GetRewardBucket().Earned(Save().HeartCount, points);
    Increase(Save().HeartCount, points);
    // Paid before the first wait, so that the rewards do not depend on the animation reaching its
    // end.
    Get<Rewards>().Grant(earned);
    for (const Reward& reward : earned) {
        if (reward.kind == RewardKind::Elixir) {
            Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", reward.amount, "Action", "Heart");
        } else if (reward.kind == RewardKind::Coin) {
            Analytics().ResourceEvent(ResourceFlow::Source, "Coin", reward.amount, "Action", "Hearth");
        }
    }

    const auto blocked = getDisablePanel.Hold();
    fadeHeart.Play(fmt::format("+{}", points));
    co_await engine::RealTime(0.8s);
    ShowLadder();
    co_await engine::RealTime(1s);
    Get<Rewards>().Present(earned);
}

void FriendManager::AccountOpen() {
    friendPanel.Hide();
    GoTo(hooks::Destination::Account);
}

}  // namespace game
