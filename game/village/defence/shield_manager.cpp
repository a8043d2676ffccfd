/*
 * Keeps the saved shield count and the row that shows it. A win is saved and its elixir paid at
 * once, while Fly() lets the row catch up shield by shield. `flying` holds the difference between
 * the two, so a redraw in the middle does not show shields early. The row's length follows the
 * village's cap.
 */
#include "game/village/defence/shield_manager.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/caps.h"
#include "game/village/defence/defence_rules.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

constexpr int rowOrder = 20;

}  // namespace

shieldManager::shieldManager(slotManager& hub)
    : Manager(hub, "shieldManager"), row(*this, "row", "village/ShieldRow", Get<MainPages>().topBar, rowOrder) {
    Get<villageManager>().OnLoaded([this] { ShieldUi(); });
    row.Show();
    effects.Show();
}

void shieldManager::AddShield(int count) {
    // Cuts the saved count to the cap first, so that `before` is a count the row can hold.
    ShieldUi();
    const int before = Save().CurrentShield;
    // With 2 held, 3 won and a row of 4, the player holds 4 and gets 4 + 3 - 4 = 3 elixir.
    const ShieldWin win = WinShields(before, count, CapsOf(Save().VillageNumber).shieldMax);
    Save().CurrentShield = win.held;
    if (win.elixir > 0) {
        slManager.WA(win.elixir);
        Increase(Save().ElixirAddShield, win.elixir);
        Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", win.elixir, "Action", "Shield");
    }
    shieldItem.Play({}, "icon/shield", std::min(count, mostFlyingShields));
    Start(Fly(win.held - before, win.elixir));
}

bool shieldManager::ReduceShield() {
    if (Save().CurrentShield <= 0) return false;
    --Save().CurrentShield;
    ShieldUi();
    return true;
}

void shieldManager::ShieldUi() {
    const int shieldMax = CapsOf(Save().VillageNumber).shieldMax;
    Save().CurrentShield = std::clamp(Save().CurrentShield, 0, shieldMax);
    shieldCells.Resize(shieldMax);
    for (int cell = 0; cell < shieldMax; ++cell) {
        shieldCells[cell].shield.SetShown(cell < Save().CurrentShield - flying);
    }
}

engine::Task<> shieldManager::Fly(int gained, int64_t elixir) {
    // Adds instead of assigning, because a second win can start while the first is still landing.
    // With 4 saved and 2 flying, two cells are lit.
    flying += gained;
    co_await engine::RealTime(0.7s);
    for (int landed = 0; landed < gained; ++landed) {
        --flying;
        ShieldUi();
        PlaySound("pop");
        co_await engine::RealTime(0.15s);
    }
    if (elixir == 0) co_return;
    elixirAddText.Play("+" + MireUtility::DigitNumber(elixir), "icon/elixir");
    PlaySound("elixir");
}

}  // namespace game
