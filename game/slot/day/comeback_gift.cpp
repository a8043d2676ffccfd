/*
 * Turns the time since the game was last seen open into a gift that is paid at once and shown
 * later. ReturnGiftProcess measures the absence, Offer pays the amounts and queues the panel, and
 * CreateMixPop presents them when it closes. The optional `unshown` joins both halves: while it
 * holds a value, KeepBack goes on hiding the coins.
 */
#include "game/slot/day/comeback_gift.h"

#include "game/slot/level/reward_factor.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {
namespace {

constexpr int firstVillageWithPetGifts = 8;

std::vector<Reward> RewardsOf(const ComebackAmounts& gift) {
    return {{RewardKind::Coin, gift.coins},
            {RewardKind::Elixir, gift.elixir},
            {RewardKind::Food, gift.food},
            {RewardKind::Xp, gift.xp}};
}

}  // namespace

void ComebackGift::ReturnGiftProcess() {
    const std::string lastOpen = std::exchange(Save().TimeOpenGame, Now().ToString());
    // An absence counts from the last moment that the game was seen open, also when it ended without quitting.
    if (!std::exchange(following, true))
        Get<ServerClock>().OnReading([this] { Save().TimeOpenGame = Now().ToString(); });
    if (lastOpen.size() < 2) return Analytics().DesignEvent("firstOpenGame");

    const DateTime lastTimeOpenGame = DateTime::TryParse(lastOpen).value_or(DateTime::Min());
    // The unreadable text has already been replaced by the present time above, so the next opening
    // can measure an absence again.
    if (lastTimeOpenGame == DateTime::Min()) return Log(" return gift process timer error : {}", lastOpen);
    if (const auto base = ComebackGiftFor(Now() - lastTimeOpenGame)) Offer(*base);
}

void ComebackGift::Offer(ComebackAmounts base) {
    // Below village 8 xp and food become 0, and the loop leaves such rows out of the panel. Food
    // is the one amount that does not grow with the level.
    const bool forPets = Save().VillageNumber >= firstVillageWithPetGifts;
    const ComebackAmounts gift{.xp = forPets ? SetRewardReturn(base.xp) : 0,
                               .food = forPets ? base.food : 0,
                               .coins = SetRewardReturn(base.coins),
                               .elixir = SetRewardReturn(base.elixir)};
    gifts.Clear();
    for (const Reward& reward : RewardsOf(gift)) {
        if (reward.amount > 0) gifts.Add().Set(*this, reward);
    }
    // The panel is waited for from here on, and the coins are kept back from the balance before they are added.
    unshown.emplace();
    Start(KeepBack(gift.coins));
    unshown = Get<PurchaseGrants>().AddSourcesR(gift.elixir, gift.coins, gift.food, gift.xp);
    Get<ActivePanelManager>().AddPanel(returnGiftPanel);
}

engine::Task<> ComebackGift::KeepBack(int64_t coins) {
    const auto hidden = Get<Wallets>().HideGain(coins);
    // `hidden` lives as long as this coroutine, so its hold on the coins ends once `unshown` is
    // empty.
    co_await engine::Until([this] { return !unshown; });
}

int64_t ComebackGift::SetRewardReturn(int64_t amount) const {
    return StoredRewardFactor(Prefs(), reward_factors::Return).Grow(amount, Save().UserVipType);
}

void ComebackGift::CreateMixPop() {
    returnGiftPanel.Hide();
    // Taking the value out makes a second call find nothing, so the button and the closing of the
    // panel together present the gift once.
    const std::optional<std::vector<Reward>> paid = std::exchange(unshown, std::nullopt);
    if (paid) Get<PurchaseGrants>().PresentSources(*paid, "congratulations");
}

}  // namespace game
