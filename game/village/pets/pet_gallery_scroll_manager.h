#pragma once

#include "game/slot/countdown.h"
#include "game/village/pets/pet.h"

namespace game {

/// The pet in focus at a scroll position from 0 to 1.
constexpr PetKind FocusAt(float position) {
    if (position <= 0.25F) return PetKind::Otter;
    return position >= 0.75F ? PetKind::Cow : PetKind::Lion;
}

/// The row of the three pets in their panel. It follows the finger, snaps to one pet, and hatches the eggs.
class PetGalleryScrollManager : public Manager {
public:
    PetGalleryScrollManager(slotManager& hub, ui::Panel& panel);

    PetKind Focus() const { return petSelect; }
    /// True while that pet is still breaking out of its egg on the screen.
    bool Hatching(PetKind kind) const { return hatching == kind; }
    void JumpTo(PetKind kind);
    void Refresh();

    void OnPointer(engine::Pointer pointer) override;

    /// Runs when the focus moves or a pet appears.
    std::function<void()> onFocus;
    /// Runs when the hatching is over.
    std::function<void()> onHatched;

private:
    /// One pet on its pedestal.
    struct Box : ui::Group {
        Box(ui::Place place, std::string_view name, PetGalleryScrollManager& owner, PetKind kind);

        ui::Button figure;
        Countdown descriptionTimeText;
        ui::Panel handHelp{*this, "handHelp"};
        ui::Cue hatch{*this, "hatch"};
    };
    struct Drag {
        float pointerX;
        float position;
    };

    void Refresh(PetKind kind);
    void Tap(PetKind kind);
    void Step(int pets);
    void ScrollUp(PetKind kind);
    void PetSetup(PetKind kind);
    engine::Task<> PetActive(PetKind kind);
    Box& BoxOf(PetKind kind) const { return petBox[static_cast<int>(IndexOf(kind))]; }

    PetKind petSelect = PetKind::Otter;
    std::optional<PetKind> hatching;
    std::optional<Drag> drag;
    bool dragged = false;
    engine::TaskHandle snap;

    ui::Motion petScroll;
    ui::List<Box> petBox;
    ui::Button previousButton;
    ui::Button nextButton;
};

}  // namespace game
