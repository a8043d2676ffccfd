/*
 * Keeps the scroll position of the pet row and the pet in focus in step. Drags, taps on another
 * pet and the arrow buttons all lead to PetSetup, which sets `petSelect`, redraws the row and
 * calls `onFocus`. A tap on an egg in focus runs PetActive, which hatches the pet in PetManager
 * first and lets the screen catch up. Both callbacks are called without a test, so the owner must
 * set them before the row is used.
 */
#include "game/village/pets/pet_gallery_scroll_manager.h"

#include "game/village/pets/pet_manager.h"

namespace game {
namespace {

// Where the row lies on the page, and how far the finger travels from the first pet to the last.
constexpr float rowTop = 160;
constexpr float rowBottom = 520;
constexpr float rowTravel = 380;
/// A finger that moves less than this is tapping.
constexpr float tapSlack = 12;

// The otter lies at 0, the lion at 0.5 and the cow at 1.
float PositionOf(PetKind kind) {
    return static_cast<float>(IndexOf(kind)) / (allPets.size() - 1);
}

}  // namespace

PetGalleryScrollManager::Box::Box(ui::Place place, std::string_view name, PetGalleryScrollManager& owner, PetKind kind)
    : Group(place, name),
      figure(*this, "figure", [&owner, kind] { owner.Tap(kind); }),
      descriptionTimeText(owner, *this, "descriptionTimeText") {}

PetGalleryScrollManager::PetGalleryScrollManager(slotManager& hub, ui::Panel& panel)
    : Manager(hub, "PetGalleryScrollManager"),
      petScroll(In(panel), "petScroll"),
      petBox(In(panel), "petBox"),
      previousButton(In(panel), "previousButton", [this] { Step(-1); }),
      nextButton(In(panel), "nextButton", [this] { Step(1); }) {
    // BoxOf finds a box by IndexOf, so the boxes must be added in the order of `allPets`.
    for (const PetKind kind : allPets) petBox.Add(*this, kind);
}

void PetGalleryScrollManager::JumpTo(PetKind kind) {
    snap.Cancel();
    petScroll.SetPosition(PositionOf(kind), 0);
    PetSetup(kind);
}

void PetGalleryScrollManager::Refresh() {
    for (const PetKind kind : allPets) Refresh(kind);
    const bool started = Get<PetManager>().Started();
    previousButton.SetShown(started && petSelect != allPets.front());
    nextButton.SetShown(started && petSelect != allPets.back());
}

void PetGalleryScrollManager::Refresh(PetKind kind) {
    const auto& pets = Get<PetManager>();
    Box& box = BoxOf(kind);
    // PetManager is told of the hatching before the animation ends, so the egg has to be kept on
    // screen here until then.
    const PetPose pose = Hatching(kind) ? PetPose::Egg : pets.Pose(kind);
    const bool locked = !pets.Started() || pets.State(kind) == PetState::Locked;
    box.figure.SetPicture(PetPicture(kind, pose));
    box.figure.SetState(locked ? "locked" : Hatching(kind) ? "hatching" : NameOf(pose));
    box.figure.SetEnabled(pets.Started());
    box.handHelp.SetShown(!locked && pets.State(kind) == PetState::Egg && kind == petSelect);
    box.descriptionTimeText.SetShown(pose == PetPose::Awake);
    if (pose == PetPose::Awake) box.descriptionTimeText.RunUntil(pets.AwakeUntil(kind), [=, this] { Refresh(kind); });
}

void PetGalleryScrollManager::OnPointer(engine::Pointer pointer) {
    using Phase = engine::Pointer::Phase;
    if (pointer.phase == Phase::Down) {
        const bool onRow = pointer.y > rowTop && pointer.y < rowBottom;
        if (onRow && petScroll.Reachable() && Get<PetManager>().Started()) drag = {pointer.x, petScroll.X()};
    } else if (pointer.phase == Phase::Up) {
        // A press that never passed the slack is a tap and must not snap the row, yet its drag is
        // cleared all the same.
        if (std::exchange(drag, {}) && dragged) ScrollUp(petSelect);
        // The release that ends a drag also reaches the button under the finger, in this same frame.
        After(0s, [this] { dragged = false; });
    } else if (drag && (dragged || std::abs(pointer.x - drag->pointerX) > tapSlack)) {
        dragged = true;
        snap.Cancel();
        // A finger moving left raises the position: from 0.5, a move of 190 gives 0.5 + 190 / 380
        // = 1, the end of the row.
        petScroll.SetPosition(std::clamp(drag->position + (drag->pointerX - pointer.x) / rowTravel, 0.0F, 1.0F), 0);
        if (FocusAt(petScroll.X()) != petSelect) PetSetup(FocusAt(petScroll.X()));
    }
}

void PetGalleryScrollManager::Tap(PetKind kind) {
    if (dragged) return;
    if (kind != petSelect)
        ScrollUp(kind);
    else if (!hatching && Get<PetManager>().State(kind) == PetState::Egg)
        Start(PetActive(kind));
}

void PetGalleryScrollManager::Step(int pets) {
    // The cast has no range check of its own. Refresh hides the arrow at either end, so a step
    // does not lead past the otter or the cow.
    if (!dragged) ScrollUp(static_cast<PetKind>(static_cast<int>(petSelect) + pets));
}

void PetGalleryScrollManager::ScrollUp(PetKind kind) {
    PlaySound("swipe");
    snap.Cancel();
    snap = Start(petScroll.MoveTo(PositionOf(kind), 0, 0.25s));
    PetSetup(kind);
}

void PetGalleryScrollManager::PetSetup(PetKind kind) {
    petSelect = kind;
    Refresh();
    onFocus();
}

engine::Task<> PetGalleryScrollManager::PetActive(PetKind kind) {
    // Set before Hatch, so that a refresh during that call still draws the egg.
    hatching = kind;
    Get<PetManager>().Hatch(kind);
    PlaySound("chest");
    co_await engine::RealTime(0.7s);
    hatching.reset();
    BoxOf(kind).hatch.Play();
    PlaySound("pet");
    // The focus may have moved during the wait, so it is kept where it is; the redraw covers the
    // hatched pet too.
    PetSetup(petSelect);
    co_await engine::RealTime(1.2s);
    onHatched();
}

}  // namespace game
