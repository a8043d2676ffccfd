#pragma once

#include "game/slot/calendar/calendar_rules.h"
#include "game/slot/countdown.h"
#include "game/slot/rewards.h"

namespace game {

/// The seven-day login calendar, with its track of thirty stamps.
class RewardCalendar : public Manager {
public:
    explicit RewardCalendar(slotManager& hub);

    /// Queues the calendar when a day of it is due, from village 2 on.
    void CalendarSetup();

private:
    /// A day or a milestone. Its state is "ready" for today, and "taken" once it has paid.
    struct RewardCalendarItem : ui::Group {
        using Group::Group;
        /// A day's amounts are written with the long unit words, the milestones' with the short ones.
        void Set(const Manager& owner, std::string name, const calendar::Prize& prize, UnitWords words);

        ui::Label title{*this, "title"};
        ui::List<RewardView> rewards{*this, "rewards"};
    };
    struct Day : RewardCalendarItem {
        using RewardCalendarItem::RewardCalendarItem;
        ui::Button itemButton{*this, "itemButton"};
    };

    void SetUpDay();
    /// The golden multiplier applies while the Golden Way runs and its pass is bought.
    bool Golden() const;
    void SetUpGrowth();
    void SetCoinValue();
    void ItemSetter(int day);
    void CheckMonthlyItem(int stamps);
    void GetDailyReward();
    void CalenderReward(const calendar::Prize& prize);
    /// Pays the claim at once and shows it on the calendar's own waits.
    engine::Task<> DailyRewardProcess(int day, int stamp, calendar::Prize prize);

    /// Today's day until it is claimed. It reaches the save record only with the claim.
    std::optional<int> dayOpen;
    calendar::Growth growth;
    bool golden = false;

    /// Its state is "golden" while the golden multiplier applies.
    ui::Dialog rewardCalendarPanel{*this, "rewardCalendarPanel", "slot/gifts/Calendar"};
    ui::List<Day> rewardCalendarList{rewardCalendarPanel, "rewardCalendarList"};
    ui::List<RewardCalendarItem> monthlyRewardList{rewardCalendarPanel, "monthlyRewardList"};
    ui::Bar monthlySlider{rewardCalendarPanel, "monthlySlider"};
    /// The stamp's flight; its value is the day that it leaves.
    ui::Cue monthlySeal{rewardCalendarPanel, "monthlySeal"};
    ui::Label vipNotifyText{rewardCalendarPanel, "vipNotifyText"};
    ui::Label factorValueText{rewardCalendarPanel, "factorValueText"};
    ui::Button claimButton{rewardCalendarPanel, "claimButton", [this] { GetDailyReward(); }};
    Countdown rewardTimeText{*this, rewardCalendarPanel, "rewardTimeText"};
};

}  // namespace game
