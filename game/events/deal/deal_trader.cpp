/*
 * Carries a trade out on the save: checks and takes its price, then moves the ladder on, fills the
 * rocket track and pays the prizes and rewards. TakePrice and IsNext are separate gates that the
 * caller passes before DealProcess, which checks neither. DealProcess pays everything at once and
 * returns the rocket stages, so that the page can replay what has already happened.
 */
#include "game/events/deal/deal_trader.h"

#include "game/events/ladder.h"
#include "game/slot/materials.h"
#include "game/slot/rewards.h"
#include "game/store/shop/optional_offer.h"
#include "game/store/wallets/token_wallet.h"
#include "game/village/pets/pet_manager.h"

namespace game {
namespace {

constexpr std::array reportedTrades{1, 2, 3, 5, 10, 20, 40};

// Wood is 0. Other kinds can fall outside the materials, so the result needs IsMaterial before it
// serves as an index.
int MaterialOf(RewardKind kind) {
    return static_cast<int>(kind) - static_cast<int>(RewardKind::Wood);
}

const char* NotEnoughTag(RewardKind kind) {
    constexpr std::array materialTags{"dealShortWood", "dealShortBrick", "dealShortPlaster", "dealShortCement",
                                      "dealShortSoil", "dealShortStone", "dealShortTile"};
    switch (kind) {
        case RewardKind::Elixir: return "dealShortElixir";
        case RewardKind::Coin: return "dealShortCoin";
        case RewardKind::Food: return "dealShortFood";
        case RewardKind::Xp: return "dealShortXp";
        case RewardKind::Token: return "dealShortToken";
        // TakePrice asks for a tag only after Balance has found a stock, which keeps kinds that
        // are no material away from at(), which would throw.
        default: return materialTags.at(static_cast<size_t>(MaterialOf(kind)));
    }
}

}  // namespace

std::optional<int64_t> DealTrader::Balance(RewardKind kind) const {
    switch (kind) {
        case RewardKind::Elixir: return slManager.Elixir();
        case RewardKind::Coin: return slManager.Coins();
        case RewardKind::Food: return Get<PetManager>().foodCount();
        case RewardKind::Xp: return Get<PetManager>().xpCurrent();
        case RewardKind::Token: return Get<TokenWallet>().Count();
        default: break;
    }
    if (!IsMaterial(MaterialOf(kind))) return std::nullopt;
    return MaterialStock(Save(), MaterialOf(kind));
}

bool DealTrader::TakePrice(const Reward& price) {
    const auto balance = Balance(price.kind);
    if (!balance) return false;
    // A balance equal to the price is enough. When it falls short nothing is taken, and the coin
    // offer is given the whole price, not the missing part.
    if (*balance < price.amount) {
        MessageSet(Text(NotEnoughTag(price.kind)));
        if (price.kind == RewardKind::Coin) Get<OptionalOffer>().SetCoinPack(price.amount);
        if (price.kind == RewardKind::Token) Get<TokenWallet>().ShowOffer();
        return false;
    }
    switch (price.kind) {
        case RewardKind::Elixir: slManager.WR(price.amount); break;
        case RewardKind::Coin: slManager.PR(price.amount); break;
        case RewardKind::Food: Get<PetManager>().FoodReduce(price.amount); break;
        case RewardKind::Xp: Get<PetManager>().XpReduce(price.amount); break;
        case RewardKind::Token: Get<TokenWallet>().TokenReduce(Narrow<int>(price.amount)); break;
        default: MaterialStock(Save(), MaterialOf(price.kind)) -= Narrow<int>(price.amount);
    }
    return true;
}

bool DealTrader::IsNext(const Trade& trade) const {
    // DealLevel is the zero-based index of the next deal, so after three trades only itemIndex 3
    // passes. DealProcess raises it, which makes a second payment for the same deal fail here.
    return trade.dealIndex == Save().DealNumber && trade.itemIndex == Save().DealLevel;
}

std::vector<RocketStage> DealTrader::DealProcess(const Trade& trade) {
    Increase(Save().DealLevel);
    // Rockets go before the deal's own rewards, so a material level is judged by the stock without
    // them.
    std::vector<RocketStage> stages = AddRockets(trade.dealLevelList, trade.deal.RocketCount);
    for (const Reward& reward : RewardsOf(trade.deal)) RewardProcess(reward);
    CountTrade();
    return stages;
}

std::vector<RocketStage> DealTrader::AddRockets(std::span<const DealLevelData> dealLevelList, int64_t count) {
    MainSaveData& save = Save();
    const int levels = Narrow<int>(dealLevelList.size());
    // No stages means that there is nothing to show, either for want of rockets or because the
    // track is already full.
    if (count <= 0 || save.RocketLevel >= levels) return {};
    const auto targetOf = [dealLevelList](int level) { return dealLevelList[level].DealCheckpoint; };
    // Each level counts from zero. With 3 rockets on a level of 5, 9 more fill it and leave 7 on
    // the next level of 10, which gives the stages 3 to 5 and 0 to 7.
    const LadderPosition to = Climb({save.RocketLevel, save.RocketCount}, count, levels, targetOf);

    std::vector<RocketStage> stages;
    int64_t from = save.RocketCount;
    for (int level = save.RocketLevel; level < to.checkPointNumber; ++level) {
        // A material is chosen by the stock, which the level before may just have changed.
        const Reward prize = RocketPrize(dealLevelList, level, save.RocketItemSetCount, save);
        // The first stage starts at the saved count, each later one at 0.
        stages.push_back({std::exchange(from, 0), targetOf(level), targetOf(level), prize});
        RewardProcess(prize);
        // Raised only after the prize is chosen, since RocketPrize wants the number of material
        // levels before this one.
        if (IsItemLevel(dealLevelList[level])) Increase(save.RocketItemSetCount);
    }
    save.RocketLevel = to.checkPointNumber;
    save.RocketCount = Saturate<int>(to.actionPoint);
    // A level filled exactly leaves no rockets and adds no empty stage. Past the last level there
    // is no target to read. The prize in this stage is a preview and is not granted.
    if (save.RocketLevel < levels && to.actionPoint > 0) {
        stages.push_back({from, to.actionPoint, targetOf(save.RocketLevel),
                          RocketPrize(dealLevelList, save.RocketLevel, save.RocketItemSetCount, save)});
    }
    return stages;
}

void DealTrader::RewardProcess(const Reward& reward) {
    // Grant pays the reward; the switch only adds to the deal totals, which food, materials and
    // chests do not have.
    Get<Rewards>().Grant(reward);
    switch (reward.kind) {
        case RewardKind::Elixir: return Increase(Save().ElixirAddDeal, reward.amount);
        case RewardKind::Coin: return Increase(Save().CoinAddDeal, reward.amount);
        case RewardKind::Xp: return Increase(Save().XpAddDeal, reward.amount);
        case RewardKind::Token: return Increase(Save().TokenAddDeal, reward.amount);
        default: return;
    }
}

void DealTrader::CountTrade() {
    // Raised before the lookup, so the current trade is included: the fifth sends
    // Progression_Trade_5, the sixth sends nothing. Unlike DealLevel, this count is not reset when
    // a new event begins.
    Increase(Save().DealCount);
    AddMissionScore(MissionType::Deal, 1);
    AddTask(TaskItemType::Deal);
    if (std::ranges::find(reportedTrades, Save().DealCount) == reportedTrades.end()) return;
    const std::string event = fmt::format("Progression_Trade_{}", Save().DealCount);
    Analytics().DesignEvent(event);
    Analytics().Event(event);
}

}  // namespace game
