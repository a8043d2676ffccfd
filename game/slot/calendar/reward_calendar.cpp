/*
 * Runs the login calendar from queueing to payout. CalendarSetup queues the panel when a day is
 * due, and showing the panel settles the open day, the growth and the prizes on display. A claim
 * empties dayOpen, so one showing pays at most once, and DailyRewardProcess pays and saves before
 * its first wait. Between sessions the save record carries the opening time, the next day and the
 * stamp count.
 */
#include "game/slot/calendar/reward_calendar.h"

#include "game/hooks/golden_season.h"
#include "game/slot/level/reward_factor.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/wallets.h"
#include "game/store/cards/chest_manager.h"

namespace game {

using namespace calendar;

void RewardCalendar::RewardCalendarItem::Set(const Manager& owner, std::string name, const Prize& prize,
                                             UnitWords words) {
    title.Set(std::move(name));
    rewards.Clear();
    if (prize.coins > 0) rewards.Add().Set(owner, {RewardKind::Coin, prize.coins}, words);
    if (prize.elixir > 0) rewards.Add().Set(owner, {RewardKind::Elixir, prize.elixir}, words);
    if (prize.chest) rewards.Add().Set(owner, Reward::Chest(*prize.chest));
}

RewardCalendar::RewardCalendar(slotManager& hub) : Manager(hub, "RewardCalendar") {
    rewardCalendarList.Resize(daysInRow);
    monthlyRewardList.Resize(std::ssize(milestones));
    for (Day& day : rewardCalendarList) day.itemButton.onClick = [this] { GetDailyReward(); };

    rewardCalendarPanel.onShown = [this] {
        // The order matters: SetCoinValue reads the growth that SetUpGrowth stores, and ItemSetter
        // needs the dayOpen that SetUpDay always fills.
        SetUpDay();
        SetUpGrowth();
        SetCoinValue();
        ItemSetter(*dayOpen);
        CheckMonthlyItem(Save().RCalendarMonth);
    };
    rewardCalendarPanel.onHidden = [this] { rewardTimeText.Stop(); };
    // The calendar may open before the Golden Way has read its season, and the season may start or end meanwhile.
    rewardTimeText.onTick = [this](TimeSpan) {
        if (Golden() == golden) return;
        SetUpGrowth();
        SetCoinValue();
    };
}

void RewardCalendar::CalendarSetup() {
    constexpr int firstVillage = 2;
    // While the clock still stands at Min, going on would store that as the opening time of the
    // first day.
    if (Save().VillageNumber < firstVillage || Now() == DateTime::Min()) return;
    if (Save().RCalendarTime.empty()) {
        Save().RCalendarTime = Now().ToString();
    } else {
        // An unreadable time counts as Min, so the day is due and SetUpDay can replace the bad
        // value.
        const DateTime opened = DateTime::TryParse(Save().RCalendarTime).value_or(DateTime::Min());
        Log("reward calendar delta time : {}", (Now() - opened).TotalHours());
        if (!Due(opened, Now())) return;
        Log(" new reward calendar gift open ");
    }
    Get<ActivePanelManager>().AddPanel(rewardCalendarPanel);
}

void RewardCalendar::SetUpDay() {
    const auto stored = DateTime::TryParse(Save().RCalendarTime);
    if (!stored) Log(" Reward Calendar Error : unreadable time {}", Save().RCalendarTime);
    // An unreadable time falls back to now, which is not due, so the row starts again from its
    // first day.
    const Opening opening = OpenDay(stored.value_or(Now()), Now());
    // The time is saved at the showing rather than the claim, so CalendarSetup does not queue the
    // panel again until this day is over.
    Save().RCalendarTime = opening.time.ToString();
    dayOpen = opening.keepsRow ? std::clamp(Save().RCalendarDay, 0, daysInRow - 1) : 0;
    rewardTimeText.RunUntil(opening.time + 24h);
}

bool RewardCalendar::Golden() const {
    const auto* season = Find<hooks::GoldenSeason>();
    return season && season->SeasonRunning() && Save().GoldenPurchase == 1;
}

void RewardCalendar::SetUpGrowth() {
    // The state is remembered so that the countdown's tick and the claim can tell when it has
    // changed.
    golden = Golden();
    const bool goldenPurchase = golden;
    // The floor of 1 keeps a configured 0 from wiping out the amounts. At 1 the pass adds nothing,
    // and its note is hidden below.
    const int vipValue = std::max(RewardFactorConfig::Read(Prefs()).calendarVipValue, 1);
    growth = {StoredRewardFactor(Prefs(), reward_factors::Calendar), Save().UserVipType, goldenPurchase ? vipValue : 1};

    rewardCalendarPanel.SetState(goldenPurchase ? "golden" : "");
    vipNotifyText.Set(Localize().Format(goldenPurchase ? "calendarGoldenOn" : "calendarGoldenOff", vipValue));
    vipNotifyText.SetShown(vipValue > 1);
    factorValueText.Set(Localize().Format("calendarGrowth", growth.factor.step, growth.factor.factor));
}

void RewardCalendar::SetCoinValue() {
    for (int day = 0; day < daysInRow; ++day) {
        rewardCalendarList[day].Set(*this, Localize().Format("calendarDay", day + 1), DayPrize(day, growth),
                                    UnitWords::Long);
    }
    for (int index = 0; const int stamp : milestones) {
        monthlyRewardList[index++].Set(*this, std::to_string(stamp), StampPrize(stamp, growth), UnitWords::Short);
    }
}

void RewardCalendar::ItemSetter(int day) {
    for (int index = 0; Day & item : rewardCalendarList) {
        // After a claim dayOpen is empty and equals no index, so no item is ready and all the
        // buttons are disabled. Claiming day 2 calls this with 3, which marks items 0 to 2 as
        // taken.
        item.SetState(index < day ? "taken" : index == dayOpen ? "ready" : "");
        item.itemButton.SetEnabled(index++ == dayOpen);
    }
    claimButton.SetEnabled(dayOpen.has_value());
}

void RewardCalendar::CheckMonthlyItem(int stamps) {
    monthlySlider.Set(stamps, stampsInMonth);
    monthlySlider.SetText(fmt::format("{} / {}", stamps, stampsInMonth));
    for (int index = 0; const int stamp : milestones) {
        monthlyRewardList[index++].SetState(stamps >= stamp ? "taken" : "");
    }
}

void RewardCalendar::GetDailyReward() {
    if (!dayOpen) return;
    // The season may have changed since the last tick, so the growth is brought up to date before
    // the prize is worked out.
    if (Golden() != golden) SetUpGrowth();
    // Both the item's button and the claim button lead here. Emptying dayOpen before the show
    // starts makes a second tap return above.
    const int day = *std::exchange(dayOpen, std::nullopt);
    // The saved count is that of stamps already given: 7 makes this the 8th, a milestone. The
    // clamp keeps the result within 1 to 30.
    const int stamp = std::clamp(Save().RCalendarMonth, 0, stampsInMonth - 1) + 1;
    Start(DailyRewardProcess(day, stamp, ClaimPrize(day, stamp, growth)));
}

void RewardCalendar::CalenderReward(const Prize& prize) {
    if (prize.coins > 0) {
        slManager.PA(prize.coins);
        Analytics().ResourceEvent(ResourceFlow::Source, "Coin", prize.coins, "Main", "Slot");
    }
    if (prize.elixir <= 0) return;
    slManager.WA(prize.elixir);
    Increase(Save().ElixirAddCalendar, prize.elixir);
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", prize.elixir, "Gift", "Calendar");
}

engine::Task<> RewardCalendar::DailyRewardProcess(int day, int stamp, Prize prize) {
    constexpr auto itemStep = 0.17s;
    constexpr auto timeTraveling = 0.8s;
    constexpr int trackSteps = 10;
    constexpr auto trackStep = 0.072s;
    constexpr auto coinShow = 1.1s;
    constexpr auto elixirShow = 1.4s;
    constexpr int coinRate = 250;
    const auto pagesBusy = Get<MainPages>().Hold();
    // Paid at the claim, so that quitting during the show loses nothing; the show reveals what is already paid.
    const auto laterChests = Get<ChestManager>().Postpone();
    {
        // The guard is taken before the coins are paid and ends with this block, just ahead of the
        // coin burst. The postponed chests are held outside the block, so they wait until the
        // elixir has been shown too.
        const auto hidden = Get<Wallets>().HideGain(std::max<int64_t>(prize.coins, 0));
        CalenderReward(prize);
        if (prize.chest) Get<Rewards>().Grant(Reward::Chest(*prize.chest));
        // Both counters wrap: day 6 is followed by day 0, and the 30th stamp is saved as 0, so the
        // next showing begins an empty track.
        Save().RCalendarDay = (day + 1) % daysInRow;
        Save().RCalendarMonth = stamp % stampsInMonth;

        // Today's item is stamped, its light goes out, and the stamp flies onto the track, which then fills its step.
        ItemSetter(day + 1);
        co_await engine::RealTime(2 * itemStep);
        monthlySeal.Play({}, {}, day);
        co_await engine::RealTime(timeTraveling);
        const double from = static_cast<double>(stamp - 1) / stampsInMonth;
        for (int step = 1; step <= trackSteps; ++step) {
            // For the 8th stamp the bar starts at 7/30 and gains 1/300 in each of the ten steps,
            // ending at 8/30.
            monthlySlider.Set(from + step / static_cast<double>(trackSteps * stampsInMonth));
            co_await engine::RealTime(trackStep);
        }
        co_await engine::RealTime(0.1s);
        // This takes the local stamp, not the saved count, so that the 30th still shows a full
        // track. It also writes the text and marks a milestone just reached as taken.
        CheckMonthlyItem(stamp);
        PlaySound("reward");
        co_await engine::RealTime(0.2s);
        rewardCalendarPanel.Hide();
    }
    // The coins burst into the balance, then the elixir floats up, and a chest opens after both.
    if (prize.coins > 0) {
        Get<Wallets>().ShowCoinBurst(coinRate);
        co_await engine::RealTime(coinShow);
    }
    if (prize.elixir > 0) {
        Get<Wallets>().ShowElixirGain(prize.elixir);
        co_await engine::RealTime(elixirShow);
    }
}

}  // namespace game
