/*
 * Passes short calls for coins, elixir, the bet, the server's time and texts on to the manager or
 * the save data that holds them. It also frames the scene's life: OnAwake adjusts a fresh save and
 * starts the play timer, OnStart counts the opening, and OnQuit notes the last server time.
 */
#include "game/slot/slot_manager.h"

#include "engine/ports/device.h"
#include "engine/ports/notifications.h"
#include "game/core/device_info.h"
#include "game/core/save/save_data_manager.h"
#include "game/slot/machine/mode_manager.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"

namespace game {

void slotManager::PA(int64_t coin) {
    scene.Get<Wallets>().AddCoins(coin);
}

void slotManager::PR(int64_t coin) {
    scene.Get<Wallets>().TakeCoins(coin);
}

void slotManager::WA(int64_t count) {
    scene.Get<Wallets>().AddElixir(count);
}

void slotManager::WR(int64_t count) {
    scene.Get<Wallets>().TakeElixir(count);
}

void slotManager::CoinPop(int coinRate, int64_t coin) {
    scene.Get<Wallets>().CoinPop(coinRate, coin);
}

int64_t slotManager::Coins() const {
    return game.Save().CurrentCoin;
}

int64_t slotManager::Elixir() const {
    // The save keeps elixir as text, unlike the coins, so it is converted at each call.
    return MireUtility::StrToLong(game.Save().CurrentElixir);
}

int slotManager::Bet() const {
    return scene.Get<ModeManager>().Bet();
}

DateTime slotManager::serverDateTime() const {
    // DateTime::Min until the first good reading, which callers have to check for, as OnQuit does.
    return scene.Get<ServerClock>().LastReading();
}

std::string slotManager::LocalizeSetup(std::string_view tag) const {
    return game.Localize().SetupText(tag);
}

void slotManager::FuncSaveForce() {
    auto& saves = scene.Get<SaveDataManager>();
    saves.SaveDataNew();
    saves.ForceSave();
}

void slotManager::OnAwake() {
    CheckSpinZero();
    Log(" ||||||||||.............. Start Slot  ..............|||||||||| ");
    Start(PlayTimer());
    runtime.ports.device->KeepScreenAwake(false);
    game.Analytics().DesignEvent("funnel_04_OpenMainScene");
    game.Analytics().Event("funnel_04_OpenMainScene");
}

void slotManager::OnStart() {
    CountOpening();
    game.Analytics().Event("GameStart");
    runtime.ports.notifications->RemoveShown();
}

void slotManager::OnQuit() {
    // Without a reading the save keeps the time of an earlier session rather than DateTime::Min.
    if (serverDateTime() != DateTime::Min()) game.Save().TimeOpenGame = serverDateTime().ToString();
    Log("quit tollbrisk");
    game.Analytics().DesignEvent("GameQuitSlot");
    Log(" ========================= End Kelv Debugger Logs ========================\r\n");
}

void slotManager::OnLowMemory() {
    Log("App low memory");
    game.Analytics().DesignEvent("LowMemory");
}

engine::Task<> slotManager::PlayTimer() {
    for (;;) {
        // A minute counts only once it has passed in full: 2.5 minutes of game time add 2.
        co_await engine::GameTime(1min);
        Increase(game.Save().PlayTimeMin);
    }
}

/// What was never built cannot be damaged.
void slotManager::CheckSpinZero() {
    MainSaveData& save = game.Save();
    // Only a save with no spins that is still at village 0 is adjusted; later on, the repair list
    // is left alone.
    if (save.CurrentSpineCount != 0 || save.VillageNumber != 0) return;
    // The lists may differ in length, so the shorter one sets the bound: with 5 levels and 4
    // repairs, entries 0 to 3 are looked at.
    for (size_t i = 0; i < std::min(save.buildsLevelList.size(), save.buildsRepairList.size()); ++i) {
        if (save.buildsLevelList[i] == 0) save.buildsRepairList[i] = 0;
    }
}

void slotManager::CountOpening() {
    MainSaveData& save = game.Save();
    // The count still excludes this opening: the first finds 0 and sends the event without a
    // number, the second finds 1 and sends 1.
    if (save.GameOpen == 0) {
        save.FirstGameOpen = game.Device().LocalTime().ToString();
        game.Analytics().SupabaseEvent("funnel_04_OpenMainScene");
    } else {
        game.Analytics().SupabaseEvent("funnel_OpenMainScene", save.GameOpen);
    }
    Increase(save.GameOpen);
    // The preference gets the count with this opening included, so it is one ahead of the number
    // just reported.
    runtime.prefs.SetInt("pGameOpen", save.GameOpen);
    // The row went into the save's file with the count before this opening: a game that dies at once must not count
    // this opening again, and report it twice, at the next.
    scene.Get<SaveDataManager>().SaveDataNew();
}

}  // namespace game
