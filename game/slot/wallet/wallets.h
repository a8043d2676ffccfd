#pragma once

#include "game/slot/manager.h"
#include "game/slot/wallet/caps.h"

namespace game {

/// The coin and elixir balances, which live in the save record and change only here. Callers use the hub's PA, PR,
/// WA and WR.
class Wallets : public Manager {
public:
    explicit Wallets(slotManager& hub);

    void AddCoins(int64_t coin);
    void TakeCoins(int64_t coin);
    void AddElixir(int64_t count);
    void TakeElixir(int64_t count);
    void CoinPop(int coinRate, int64_t coin);
    /// The burst of a coin gain, at `coinRate` coins a second. It pays nothing.
    void ShowCoinBurst(int coinRate);
    /// Shows an amount of elixir that was just won. It pays nothing.
    void ShowElixirGain(int64_t count);

    /// Leaves coins out of the shown balance for the rest of the scope: a prize that is paid before it is revealed.
    auto HideGain(int64_t coin) {
        hiddenCoins += coin;
        return engine::ScopeExit([this, coin] {
            hiddenCoins -= coin;
            ShowCoins();
        });
    }

    /// Lets coins that HideGain keeps back into the shown balance in even steps, `each` apart, as a counter that runs
    /// up. Await it inside the scope of HideGain.
    engine::Task<> CountUp(int64_t coin, int steps, engine::Duration each);

    Caps CurrentCaps() const { return CapsOf(Save().VillageNumber); }
    /// Applies the caps of the player's village, and queues the notice of one that has risen.
    void CapElixir();
    /// Shows both balances afresh, after something has written the save record directly.
    void Refresh();

    /// Listeners run after each change of their balance.
    void OnCoinsChanged(std::function<void()> listener) { coinListeners.push_back(std::move(listener)); }
    void OnElixirChanged(std::function<void()> listener) { elixirListeners.push_back(std::move(listener)); }

    void OnStart() override { CapElixir(); }

private:
    void SetCoins(int64_t coins);
    void ShowCoins();
    void SetElixir(int64_t elixir);
    void OpenShop();

    int64_t hiddenCoins = 0;
    std::vector<std::function<void()>> coinListeners;
    std::vector<std::function<void()>> elixirListeners;

    ui::Label currentcCoinText;
    ui::Button coinPlusButton;
    ui::Bar elixirSlider;
    ui::Screen effects{*this, "effects", "slot/WalletEffects", ui::Layer::Effect};
    ui::Cue coinParticles{effects, "coinParticles"};
    ui::Cue elixirFadeObject{effects, "elixirFadeObject"};
};

}  // namespace game
