/*
 * Keeps the page of the player's village in step with the save record. LoadVillageBundle fetches
 * the art, hands it to the view and ends in CallLoad, which fills the captions, starts fetching
 * the next villages and calls the listeners. Changes to the buildings are written to the save
 * first, since priceButtonCheker redraws them from there.
 */
#include "game/village/village_manager.h"

#include "game/core/config/game_config.h"
#include "game/hooks/destinations.h"
#include "game/slot/account/renaming.h"
#include "game/slot/avatars.h"
#include "game/slot/machine/machine_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/wallets.h"
#include "game/startup/numbered_bundles.h"
#include "game/village/building/village_shop.h"
#include "game/village/progress/star_total_process.h"

namespace game {
namespace {

constexpr int lastShippedVillage = 2;
constexpr int villagesAhead = 2;

int LastVillageNumber(const engine::Prefs& prefs) {
    // Without a positive number in the stored config, village 2 counts as the last.
    const int stored = VillageConfig::Read(prefs).lastVillage;
    return stored > 0 ? stored : lastShippedVillage;
}

}  // namespace

// The last village number is read once, here, so a config stored later does not move it during
// this manager's life.
villageManager::villageManager(slotManager& hub)
    : Manager(hub, "villageManager"),
      lastVillageNumber(LastVillageNumber(Prefs())),
      page(*this, "page", "village/VillagePage", Get<MainPages>().villagePage) {
    page.Show();
}

void villageManager::SetupVillage() {
    Start(LoadVillageBundle());
}

engine::Task<> villageManager::LoadVillageBundle() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    const int number = Save().VillageNumber;
    Log(" Current Village Number : {}   , & Last Village : {}", number, lastVillageNumber);
    // If the save has just moved to another village, Art() is null here, so the old village is not
    // redrawn with the new one's buildings.
    priceButtonCheker();

    // Whoever has finished them all waits for the next village in the last one.
    std::optional<VillageArt> art = co_await LoadVillageArt(slManager.game, std::min(number, lastVillageNumber));
    // The save may have moved on during the fetch. This art is then out of date, and showing the
    // new village is left to another load.
    if (number != Save().VillageNumber) co_return;
    // With 5 as the last village and 6 in the save, village 5 is shown with all its buildings
    // finished.
    if (art) view.SetArt(std::move(*art), PastLastVillage() ? FinishedBuildings() : BuildingsOf(Save()));
    view.SetShown(art.has_value());
    comingSoon.SetShown(PastLastVillage());
    // A player past the last village sees only the coming-soon panel, even when the art failed to
    // load.
    loadingErrorPanel.SetShown(!art && !PastLastVillage());
    if (!art) Analytics().DesignEvent("FailedVillageBundleLoad");
    CallLoad();
}

void villageManager::priceButtonCheker() {
    // Past the last village Art() is null, which keeps the finished buildings on show instead of
    // the save's.
    if (Art()) view.SetBuildings(BuildingsOf(Save()));
    Get<VillageShop>().Refresh();
}

void villageManager::ShowOwner() {
    villageAvatar.Set(AvatarListManager::Picture(Save().AvatarIndex));
    villageNameText.Set(Save().VillageName.empty() ? Text("villageYours") : Save().VillageName);
}

// The view can hold art that is not the player's: the last village's while waiting for the next
// one, or an earlier one, hidden after a failed load. Both give null here.
const VillageArt* villageManager::Art() const {
    return view.Shown() && view.Art() && view.Art()->number == Save().VillageNumber ? view.Art() : nullptr;
}

void villageManager::ExplainAbsence() {
    if (PastLastVillage()) return noVillageMessage.BringToFront();
    MessageSet(Text("villageLoadFailed"));
}

bool villageManager::AttackPossibleCheck() const {
    return std::ranges::any_of(BuildingsOf(Save()), &Building::CanBeHit);
}

bool villageManager::DownGradVillage() {
    if (Save().VillageNumber == 0) {
        Log("Not Build For DownGrade");
        return false;
    }
    // Also guarantees that the search below finds a building, so its result can be dereferenced.
    if (!AttackPossibleCheck()) return false;
    if (!Art()) {
        Analytics().DesignEvent("AttackYourVillageError");
        return false;
    }
    Buildings buildings = BuildingsOf(Save());
    const std::vector<int> order = MireUtility::RandList(Random(), BuildingCount);
    // The first building in the random order that can be hit. The order has to hold every index
    // for this to succeed.
    const int index = *std::ranges::find_if(order, [&](size_t i) { return buildings.at(i).CanBeHit(); });
    Building& building = buildings.at(static_cast<size_t>(index));
    // Chosen before the hit is applied, because it depends on whether the building was damaged
    // already.
    Analytics().DesignEvent(building.damaged ? "buildDownGrade" : "buildDamage");
    building = building.AfterHit();
    // Must come before priceButtonCheker, which would otherwise draw the building as it was before
    // the hit.
    StoreBuildings(Save(), buildings);
    view.AnimateHit(index, building);
    priceButtonCheker();
    Get<StarTotalProcess>().StarProcess();
    return true;
}

void villageManager::OnStart() {
    Get<Wallets>().OnCoinsChanged([this] { priceButtonCheker(); });
    Get<Renaming>().OnRenamed([this] { ShowOwner(); });
    SetupVillage();
}

void villageManager::CallLoad() {
    StoreBuildings(Save(), BuildingsOf(Save()));
    ShowOwner();
    priceButtonCheker();

    // Villages are saved from 0 and shown from 1.
    const int64_t ordinal = Save().VillageNumber + int64_t{1};
    villageNumberText.Set(Art() ? Localize().Format("villageCaption", ordinal, Art()->name)
                                : Localize().Format("villageNumber", ordinal));
    // Asks the view and not Art(), so that the listeners also run for a player who waits in the
    // last village.
    if (!view.Shown()) return;
    Log("village bundle Load successfully.");
    Get<MachineManager>().MachinSpriteChanger(view.Art()->slotMachin);
    Start(DownStart(view.Art()->number));
    for (const auto& listener : loadListeners) runtime.stage.Call(listener);
}

/// Fetches the coming villages, so that moving on needs no network.
engine::Task<> villageManager::DownStart(int number) {
    // From village 3 with 4 as the last, only 4 is fetched; with 9 as the last, 4 and then 5.
    for (int next = number + 1; next <= std::min(number + villagesAhead, lastVillageNumber); ++next) {
        co_await NumberedBundles::Villages(slManager.game).Fetch(next);
    }
}

void villageManager::OpenMap() {
    if (Get<MainPages>().Free()) GoTo(hooks::Destination::Map);
}

}  // namespace game
