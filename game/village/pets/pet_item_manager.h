#pragma once

#include "game/slot/countdown.h"
#include "game/village/pets/pet.h"

namespace game {

/// The pet that sits beside the slot machine and opens the pets' panel.
class PetItemManager : public Manager {
public:
    explicit PetItemManager(slotManager& hub);

    /// The pet that the player has selected in this run, or else the first that is awake, or hatched.
    PetKind Companion() const;
    void SetCompanion(PetKind kind);
    /// Puts the hand that points at the egg away for good.
    void EggHelpHand();

    void OnAwake() override { Refresh(); }

private:
    void Refresh();
    void RefreshFreeFood();
    void PetItemClicked();

    std::optional<PetKind> selected;
    bool waitedForFood = false;

    ui::Screen petIcon;
    ui::Button petButton{petIcon, "petButton", [this] { PetItemClicked(); }};
    Countdown awakeText{*this, petIcon, "awakeText"};
    Countdown freeFoodText{*this, petIcon, "freeFoodText"};
    ui::Panel freeFoodPopup{petIcon, "freeFoodPopup"};
    ui::Panel eggHelpHand{petIcon, "eggHelpHand"};
    /// Until the eggs can hatch: a lock, and the village in which they do.
    ui::Label lockText{petIcon, "lockText"};
};

}  // namespace game
