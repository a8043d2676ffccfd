#include "game/slot/reward_manager.h"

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
        Get<Wallets>().ShowElixirGain(elixirReward);
    }
}

}  // namespace game
