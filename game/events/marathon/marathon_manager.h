#pragma once

#include "game/events/event_icon.h"
#include "game/events/lottery.h"
#include "game/events/marathon/marathon_rules.h"

namespace game {

/// A prize of the marathon, in the store's currency.
struct MarathonPrize {
    int64_t base = 0;
    /// Of the revenue.
    int percent = 0;
    int64_t total = 0;
};

/// The purchase marathon's window, whose end every player's packs push back, and the totals that it follows from.
class MarathonManager : public Manager {
public:
    /// Unknown lasts until the totals can tell Running from Ended.
    enum class Phase { Off, Coming, Unknown, Running, Ended };

    explicit MarathonManager(slotManager& hub) : Manager(hub, "MarathonManager") {}

    void AwakeProcess();
    /// Reads the totals now instead of at the next poll.
    void RefreshMarathonDataNow();

    Phase marathonState() const { return phase; }
    bool Selling() const { return phase == Phase::Running && Now() < timeEnd(); }
    int Number() const;
    DateTime timeEnd() const;
    std::string leaderBoardId() const { return fmt::format("topMarathon-{}", Number()); }
    const MarathonDataResult& Totals() const { return totals; }
    int levelIndex() const;
    MarathonPrize topReward() const;
    MarathonPrize secondReward() const;
    /// A previous winner's packs add time but no score.
    bool WinnerCheckerPrevious(std::string_view uId) const;

    EventIcon icon{*this, "icon", "marathon/shoe", "orange", 20};

private:
    engine::Task<> Poll();
    engine::Task<bool> GetPurchaseData();
    void CallToStartMarathon();
    void EndMarathon();
    MarathonPrize PrizeOf(int base, std::span<const int> factors) const;

    Phase phase = Phase::Off;
    MarathonDataResult totals;
    engine::TaskHandle polling;
    Lottery lottery{*this, "MarathonLottery", "marathonDes4", "orange"};
};

}  // namespace game
