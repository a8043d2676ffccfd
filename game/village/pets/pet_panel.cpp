/*
 * Runs the pet page: Open and PetGalleryClose swap it in and out while clouds cover the screen.
 * Refresh redraws the balances and the festival line, then SetupLevelBox fills the space under the
 * gallery for the pet in focus. It runs when the gallery's focus moves, and on changes in
 * PetManager while the page is shown.
 */
#include "game/village/pets/pet_panel.h"

#include "game/slot/machine/spin_turn.h"
#include "game/village/pets/pet_gallery_scroll_manager.h"
#include "game/village/pets/pet_item_manager.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/pets/pet_profile.h"

namespace game {

PetPanel::PetPanel(slotManager& hub) : Manager(hub, "PetPanel"), pets(Get<PetManager>()) {}

void PetPanel::OnAwake() {
    pets.OnChange([this] {
        if (!petGalleryPanel.Shown()) return;
        Gallery().Refresh();
        Refresh();
    });
    Gallery().onFocus = [this] { Refresh(); };
    Gallery().onHatched = [this] { ShowOnce(petActiveHelp, Save().PetActiveHelpSeen); };
}

void PetPanel::Open(PetKind focus) {
    // During the first half of the clouds the page is not shown yet, so both are tested; otherwise
    // a second tap would start a second opening.
    if (petGalleryPanel.Shown() || petCloudPanel.Shown()) return;
    Get<SpinTurn>().StopAutoSpin();
    Get<PetItemManager>().EggHelpHand();
    Start(BehindClouds(0.54s, [this, focus] { SetupPetPanel(focus); }));
}

void PetPanel::SetupPetPanel(PetKind focus) {
    // Eggs are laid before the gallery is set up, so a pet whose level has been reached already
    // appears as an egg.
    if (pets.Started()) pets.LayEggs();
    Gallery().JumpTo(pets.Started() ? focus : PetKind::Lion);
    petGalleryPanel.Show();
    ShowOnce(petHelpPanel, Save().PetHelpSeen);
}

void PetPanel::Refresh() {
    xpCurrentText.Set(AmountStr(pets.xpCurrent(), UnitWords::Short), pets.xpCurrent());
    foodCountText.Set(MireUtility::DigitNumber(pets.foodCount()), pets.foodCount());
    festivalText.SetShown(pets.festivalValue() > 0);
    festivalText.Set(Localize().Format("petFestival", pets.festivalValue()));
    SetupLevelBox(Gallery().Focus());
}

void PetPanel::SetupLevelBox(PetKind kind) {
    // Hatch saves the new state at once; while the gallery still reports the pet as Hatching, the
    // lock box stays.
    const bool hatched = pets.Pose(kind) != PetPose::Egg && !Gallery().Hatching(kind);
    const bool selected = Get<PetItemManager>().Companion() == kind;
    petNameText.Set(Text(ProfileOf(kind).nameTag));
    selectButton.SetShown(hatched);
    selectButton.SetEnabled(!selected);
    selectButton.SetText(Text(selected ? "petSelect2" : "petSelect1"));
    lockBox.SetShown(!hatched);
    if (hatched) return levelBox.SetDescriptionText(kind);

    levelBox.Hide();
    promiseText.Set(Text(ProfileOf(kind).descriptionTag));
    const bool locked = !pets.Started() || pets.State(kind) == PetState::Locked;
    lockBox.SetState(locked ? "locked" : "egg");
    // The widest obstacle is named first: the village, then the start of the pets, then the pet's
    // own level or its waiting egg.
    if (Save().VillageNumber < PetManager::firstVillage) {
        // The player counts villages from 1.
        lockValueText.Set(Localize().Format("petLimit", PetManager::firstVillage + 1));
    } else if (!pets.Started()) {
        lockValueText.Set(Text("petNextStart"));
    } else {
        lockValueText.Set(locked ? Localize().Format("petLocked", pets.UnlockLevel(kind)) : Text("petEgg"));
    }
}

void PetPanel::PetGalleryClose() {
    Start(BehindClouds(0.9s, [this] { petGalleryPanel.Hide(); }));
}

// `half` is the length of each half: 0.54s makes 1.08s in all, with the change in the middle,
// under closed clouds. `change` is taken by value because the coroutine outlives the caller's
// temporary, and `clouds` lives on through both waits.
engine::Task<> PetPanel::BehindClouds(engine::Duration half, std::function<void()> change) {
    petCloudPanel.SetState("closing");
    const auto clouds = petCloudPanel.Hold();
    PlaySound("whoosh");
    co_await engine::RealTime(half);
    change();
    petCloudPanel.SetState("parting");
    co_await engine::RealTime(half);
}

void PetPanel::ShowOnce(HelpPanel& help, int& seen) {
    // The page is tested first, so a help that cannot be shown yet is not marked as seen.
    // SetupPetPanel therefore calls this after Show.
    if (petGalleryPanel.Shown() && std::exchange(seen, 1) == 0) help.Show();
}

void PetPanel::SelectPet() {
    Get<PetItemManager>().SetCompanion(Gallery().Focus());
    Refresh();
}

PetGalleryScrollManager& PetPanel::Gallery() const {
    return Get<PetGalleryScrollManager>();
}

}  // namespace game
