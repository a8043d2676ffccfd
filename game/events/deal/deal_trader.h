#pragma once

#include "game/events/deal/deal_rules.h"
#include "game/slot/manager.h"

namespace game {

/// One deal with all that is needed to carry it out. A paid deal travels in its order as this, because its payment may
/// come through after a restart, before the event has read its tables.
struct Trade {
    RECORD(Trade,
        Field(int, dealIndex),  // the event's number
        Field(int, itemIndex),  // the deal's place on the ladder
        Field(DealData, deal),
        Field(std::vector<DealLevelData>, dealLevelList))
};

/// What a trade's rockets did on one level of the track.
struct RocketStage {
    int64_t from = 0;
    int64_t to = 0;
    int64_t rocketCountMax = 0;
    Reward prize;

    bool Filled() const { return to >= rocketCountMax; }
};

/// Takes a deal's price and pays its rewards and rockets. Each is one step on the save record, with no wait in it.
class DealTrader : public Manager {
public:
    explicit DealTrader(slotManager& hub) : Manager(hub, "DealTrader") {}

    /// How much of such a price the player owns; none for what cannot be a price.
    std::optional<int64_t> Balance(RewardKind kind) const;
    /// False, with a message and perhaps an offer, when the player is short.
    [[nodiscard]] bool TakePrice(const Reward& price);
    /// Whether the trade is the player's next one in the event that the save record belongs to.
    bool IsNext(const Trade& trade) const;
    /// Completes a trade whose price has been paid.
    std::vector<RocketStage> DealProcess(const Trade& trade);

private:
    std::vector<RocketStage> AddRockets(std::span<const DealLevelData> dealLevelList, int64_t count);
    void RewardProcess(const Reward& reward);
    void CountTrade();
};

}  // namespace game
