#pragma once

#include "game/slot/panels/help_panel.h"
#include "game/village/pets/pet_level_box.h"

namespace game {

class PetGalleryScrollManager;

/// The page on which the player looks after the pets. Under the gallery it shows what fits the pet in focus.
class PetPanel : public Manager {
public:
    explicit PetPanel(slotManager& hub);

    /// Opens behind the clouds, with the gallery on this pet.
    void Open(PetKind focus);
    void OnAwake() override;

    ui::Dialog petGalleryPanel{*this, "petGalleryPanel", "village/pets/PetPanel", [this] { PetGalleryClose(); }};

private:
    void SetupPetPanel(PetKind focus);
    void Refresh();
    void SetupLevelBox(PetKind kind);
    void PetGalleryClose();
    engine::Task<> BehindClouds(engine::Duration half, std::function<void()> change);
    void ShowOnce(HelpPanel& help, int& seen);
    void SelectPet();
    PetGalleryScrollManager& Gallery() const;

    PetManager& pets;

    ui::Screen petCloudPanel{*this, "petCloudPanel", "village/pets/Clouds", ui::Layer::Alert};
    HelpPanel petHelpPanel{*this, "petHelpPanel", PetPicture(PetKind::Lion), "petTitle", "petHelp"};
    HelpPanel petActiveHelp{*this, "petActiveHelp", "icon/food", "petHatchedTitle", "petHatchedHelp"};

    ui::Button helpButton{petGalleryPanel, "helpButton", [this] { petHelpPanel.Show(); }};
    ui::Label xpCurrentText{petGalleryPanel, "xpCurrentText"};
    ui::Label foodCountText{petGalleryPanel, "foodCountText"};
    ui::Label festivalText{petGalleryPanel, "festivalText"};
    ui::Label petNameText{petGalleryPanel, "petNameText"};
    ui::Button selectButton{petGalleryPanel, "selectButton", [this] { SelectPet(); }};
    PetLevelBox levelBox{*this, petGalleryPanel, "levelBox"};
    /// In the level box's place for a pet that is not hatched: what it will do, and what it waits for.
    ui::Panel lockBox{petGalleryPanel, "lockBox"};
    ui::Label promiseText{lockBox, "promiseText"};
    ui::Label lockValueText{lockBox, "lockValueText"};
};

}  // namespace game
