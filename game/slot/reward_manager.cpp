/*
 * Pays both amounts through slotManager first and only then starts ShowReward, which moves no
 * money: it holds the pages and times the display, so a display cut short costs the player
 * nothing.
 */
#include "game/slot/reward_manager.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/wallets.h"

namespace game {

void RewardManager::GetReward(int64_t elixirReward, int64_t coinReward) {
    if (coinReward > 0) {
        slManager.PA(coinReward);
        Analytics().ResourceEvent(ResourceFlow::Source, "Coin", coinReward, "Gift", "Rate");
    }
    if (elixirReward > 0) {
        slManager.WA(elixirReward);
        Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", elixirReward, "Gift", "Rate");
    }
    Start(ShowReward(elixirReward, coinReward));
}

engine::Task<> RewardManager::ShowReward(int64_t elixirReward, int64_t coinReward) {
    constexpr auto coinShow = 1s;
    constexpr auto elixirShow = 1.1s;
    // The next panel waits until both have been seen.
    const auto pagesBusy = Get<MainPages>().Hold();
    // With both amounts the pages are held for 1 + 1.1 = 2.1 s; an amount of zero skips its wait.
    if (coinReward > 0) co_await engine::RealTime(coinShow);
    if (elixirReward > 0) {
        Get<Wallets>().ShowElixirGain(elixirReward);
        co_await engine::RealTime(elixirShow);
    }
}

}  // namespace game
