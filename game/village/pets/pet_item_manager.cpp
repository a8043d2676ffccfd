/*
 * Draws the pet icon beside the slot machine, with its lock, timers and free food sign. Refresh
 * runs when PetManager reports a change, on arrival at a page and when the awake time ends. It
 * finishes with RefreshFreeFood, which must come last because the food timer gives way to the
 * awake timer.
 */
#include "game/village/pets/pet_item_manager.h"

#include "game/slot/panels/main_pages.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/pets/pet_panel.h"

namespace game {
namespace {

/// Before this village, free food is announced only when the wait for it ends while the game runs.
constexpr int freeFoodPopupVillage = 6;

}  // namespace

PetItemManager::PetItemManager(slotManager& hub)
    : Manager(hub, "PetItemManager"), petIcon(*this, "petIcon", "village/pets/PetIcon", Get<MainPages>().petSpot) {
    Get<PetManager>().OnChange([this] { Refresh(); });
    Get<MainPages>().OnArrival([this](Page) { Refresh(); });
}

PetKind PetItemManager::Companion() const {
    if (selected) return *selected;
    // Poses rank from egg to awake, and the first of equals wins: with the otter asleep and the
    // other two awake it is the lion, with three eggs the otter.
    return std::ranges::max(allPets, {}, [this](PetKind kind) { return Get<PetManager>().Pose(kind); });
}

void PetItemManager::SetCompanion(PetKind kind) {
    selected = kind;
    Refresh();
}

void PetItemManager::EggHelpHand() {
    Save().EggHelp = 1;
    Refresh();
}

void PetItemManager::Refresh() {
    const auto& pets = Get<PetManager>();
    const PetKind kind = Companion();
    const PetPose pose = pets.Pose(kind);
    petIcon.SetShown(Save().VillageNumber > 0);
    const bool locked = Save().VillageNumber < PetManager::firstVillage;
    eggHelpHand.SetShown(Save().EggHelp == 0 && locked);
    lockText.SetShown(locked);
    if (locked) lockText.Set(Localize().Format("villageNumber", PetManager::firstVillage + 1));
    petButton.SetPicture(PetPicture(kind, pose));
    petButton.SetState(NameOf(pose));
    awakeText.SetShown(pose == PetPose::Awake);
    if (pose == PetPose::Awake) awakeText.RunUntil(pets.AwakeUntil(kind), [this] { Refresh(); });
    RefreshFreeFood();
}

void PetItemManager::RefreshFreeFood() {
    const auto& pets = Get<PetManager>();
    const bool hasEater = pets.Pose(Companion()) != PetPose::Egg;
    const bool waiting = pets.Started() && !pets.FreeFoodReady();
    // Once a wait has been seen in this run, the sign may appear in early villages too. In village
    // 4, food that is ready at the start stays unannounced, but the next portion is announced when
    // its wait ends.
    const bool announce = waitedForFood || Save().VillageNumber >= freeFoodPopupVillage;
    freeFoodPopup.SetShown(hasEater && !waiting && announce);
    freeFoodText.SetShown(hasEater && waiting && !awakeText.Shown());
    if (!waiting) return;
    waitedForFood = true;
    freeFoodText.RunUntil(pets.FreeFoodTime(), [this] { RefreshFreeFood(); });
}

void PetItemManager::PetItemClicked() {
    if (Get<MainPages>().Free()) Get<PetPanel>().Open(Companion());
}

}  // namespace game
