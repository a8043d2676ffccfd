/*
 * Offers a gift of elixir, coins, food and xp in a dialog, either at the start or when the elixir
 * runs out, as the stored state says. Closing the dialog runs GetReward, which clears the state,
 * pays the gift and then presents it.
 */
#include "game/social/codes/gift_item_manager.h"

#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

constexpr int64_t elixirAmount = 50;
constexpr int64_t coinAmount = 500'000;
constexpr int64_t foodAmount = 2;
constexpr int64_t xpAmount = 500;
constexpr int beforeTheOffers = -1;

std::vector<Reward> LoginGift() {
    return {{RewardKind::Elixir, elixirAmount},
            {RewardKind::Coin, coinAmount},
            {RewardKind::Food, foodAmount},
            {RewardKind::Xp, xpAmount}};
}

}  // namespace

void GiftItemManager::OnStart() {
    for (const Reward& reward : LoginGift()) items.Add().Set(*this, reward);
    auto& queues = Get<ActivePanelManager>();
    if (State() == Due::AtStart) queues.AddPanel(loginGiftPanel);
    // The state is read when the elixir ends, not here, so a gift collected before then is not
    // offered again.
    queues.AddElixirEndPanel(beforeTheOffers, [this] {
        if (State() == Due::WhenElixirEnds) loginGiftPanel.Show();
    });
}

void GiftItemManager::GetReward() {
    LoginStateSet();
    loginGiftPanel.Hide();
    Get<Rewards>().Grant(LoginGift());
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", elixirAmount, "Main", "Login");
    Analytics().ResourceEvent(ResourceFlow::Source, "Coin", coinAmount, "Main", "Login");
    Get<Rewards>().Present(LoginGift());
}

}  // namespace game
