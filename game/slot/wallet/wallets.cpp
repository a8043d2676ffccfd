/*
 * Changes the two balances and shows them. Additions and removals work out a new total with
 * saturating arithmetic and end in SetCoins or SetElixir, which write the save, redraw and then
 * run the listeners, in that order. The coin display may lag behind the save on purpose:
 * hiddenCoins holds prizes that are paid but not yet revealed, and HideGain and CountUp manage it.
 */
#include "game/slot/wallet/wallets.h"

#include "game/hooks/destinations.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {

using MireUtility::DigitNumber;

Wallets::Wallets(slotManager& hub)
    : Manager(hub, "Wallets"),
      currentcCoinText(In(Get<MainPages>().hud), "currentcCoinText"),
      coinPlusButton(In(Get<MainPages>().hud), "coinPlusButton", [this] { OpenShop(); }),
      elixirSlider(In(Get<MainPages>().slotPanel), "elixirSlider") {
    effects.Show();
}

void Wallets::AddCoins(int64_t coin) {
    const int64_t before = slManager.Coins();
    const int64_t after = SaturatingAdd(before, coin);
    // SaturatingAdd stops at the largest value, so reaching that value is taken as an overflow.
    // The old balance then stays and no listener runs.
    if (after < 0 || after == std::numeric_limits<int64_t>::max()) return MessageSet(Text("messageDes1"));
    SetCoins(after);
    Log(" Add Coin , Current : {} + {} = {}", DigitNumber(before), DigitNumber(coin), DigitNumber(after));
}

void Wallets::TakeCoins(int64_t coin) {
    const int64_t before = slManager.Coins();
    // Unlike elixir, coins have no floor here, so the result is negative if the caller did not
    // check the balance. Multiplying by -1 with saturation avoids the overflow of negating the
    // smallest value.
    SetCoins(SaturatingAdd(before, SaturatingMultiply(coin, -1)));
    Log("  Coin , Current : {} - {} = {}", before, coin, slManager.Coins());
}

void Wallets::AddElixir(int64_t count) {
    const int64_t before = slManager.Elixir();
    Increase(Save().ElixirAddTotal, count);
    SetElixir(SaturatingAdd(before, count));
    Log(" Add Elixir Current : {} + {} = {}", before, count, slManager.Elixir());
}

void Wallets::TakeElixir(int64_t count) {
    const int64_t before = slManager.Elixir();
    // Taking 5 from 3 leaves 0, not -2.
    SetElixir(std::max<int64_t>(SaturatingAdd(before, SaturatingMultiply(count, -1)), 0));
    Log(" Reduce Elixir Current : {} - {} = {}", before, count, slManager.Elixir());
}

void Wallets::CoinPop(int coinRate, int64_t coin) {
    ShowCoinBurst(coinRate);
    AddCoins(coin);
    Analytics().ResourceEvent(ResourceFlow::Source, "Coin", coin, "Main", "Slot");
}

void Wallets::ShowCoinBurst(int coinRate) {
    constexpr int livelyRate = 100;
    coinParticles.Play({}, {}, coinRate);
    PlaySound(coinRate < livelyRate ? "coin" : "coins");
}

void Wallets::ShowElixirGain(int64_t count) {
    elixirFadeObject.Play("+" + DigitNumber(count), "icon/elixir");
    PlaySound("elixir");
}

engine::Task<> Wallets::CountUp(int64_t coin, int steps, engine::Duration each) {
    int64_t counted = 0;
    // What was counted goes back to the kept-back amount, which the scope of HideGain then lets go of whole.
    const auto settle = engine::ScopeExit([this, &counted] { hiddenCoins += counted; });
    for (int step = 1; step <= steps; ++step) {
        co_await engine::RealTime(each);
        // The last step takes the whole amount, so the remainder of the division is not lost: 100
        // coins in 3 steps show 33, 66 and 100.
        const int64_t next = step == steps ? coin : coin / steps * step;
        hiddenCoins -= next - counted;
        counted = next;
        ShowCoins();
    }
}

void Wallets::CapElixir() {
    // Several rises at once make one notice, for the latest. A player who reaches village 50 with
    // none seen gets the text for rise 2 and not the one for rise 1. Storing the count first keeps
    // a notice from being queued twice.
    const auto announce = [this](int rises, int& seen, HelpPanel& help, std::string_view tag) {
        if (seen >= rises) return;
        seen = rises;
        help.text.Set(Text(fmt::format("{}{}", tag, rises)));
        Get<ActivePanelManager>().AddPanel(help);
    };
    announce(CurrentCaps().shieldRises, Save().CapShieldSeen, Get<HelpManager>().extraShieldHelp, "newShieldDes");
    announce(CurrentCaps().elixirRises, Save().CapElixirSeen, Get<HelpManager>().capElixirHelp, "newElixirDes");
    // The caps set the length of the elixir bar, so it is redrawn even when no balance has
    // changed.
    Refresh();
}

void Wallets::Refresh() {
    // Setting a balance to itself still runs its listeners, so whatever depends on it is brought
    // up to date as well.
    SetCoins(slManager.Coins());
    SetElixir(slManager.Elixir());
}

void Wallets::SetCoins(int64_t coins) {
    Save().CurrentCoin = coins;
    ShowCoins();
    for (const auto& listener : coinListeners) runtime.stage.Call(listener);
}

void Wallets::ShowCoins() {
    // With 1000 coins and a hidden prize of 200 already paid, the save holds 1200 and the label
    // shows 1000. The save must be written before this is called.
    const int64_t coins = slManager.Coins() - hiddenCoins;
    currentcCoinText.Set(DigitNumber(coins), coins);
}

void Wallets::SetElixir(int64_t elixir) {
    Save().CurrentElixir = std::to_string(elixir);
    const int64_t most = CurrentCaps().elixirMax;
    elixirSlider.Set(elixir, most);
    // The text stops at the maximum, while the bar is given the true amount: 62 of 50 reads "50  /
    // 50".
    elixirSlider.SetText(fmt::format("{}  /  {}", std::min(elixir, most), most));
    for (const auto& listener : elixirListeners) runtime.stage.Call(listener);
}

void Wallets::OpenShop() {
    if (Get<MainPages>().Free()) GoTo(hooks::Destination::Shop);
}

}  // namespace game
