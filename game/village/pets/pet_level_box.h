#pragma once

#include "game/slot/countdown.h"
#include "game/village/pets/pet.h"
#include "game/village/pets/pet_table.h"

namespace game {

class PetManager;

/// The card of a hatched pet: its level and effect, and the buttons that feed and upgrade it.
class PetLevelBox : public ui::Group {
public:
    PetLevelBox(Manager& owner, ui::Place place, std::string_view name);

    /// Shows this pet, on which the buttons then act.
    void SetDescriptionText(PetKind kind);

private:
    void RefreshLevel();
    void RefreshFreeFood();
    void FoodButton();
    void FreeFoodButton();
    void UpGradPet();
    void UpGradPet10X();
    void OfferXp(int64_t amount);
    engine::Task<> Upgrade(PetKind kind, PetUpgrade upgrade, bool pour);
    engine::Task<> XpAnimation(PetUpgrade upgrade);
    engine::Task<> LevelUp(PetUpgrade upgrade);

    /// An upgrade is saved at once. While it plays, the card shows how far the playing has come.
    struct Playing {
        PetKind kind;
        PetProgress progress;
    };

    Manager& owner;
    PetManager& pets;
    PetKind pet = PetKind::Otter;
    std::optional<Playing> playing;

    ui::Label descriptionTitle{*this, "descriptionTitle"};
    ui::Label petLevelText{*this, "petLevelText"};
    ui::Bar petXpSlider{*this, "petXpSlider"};
    ui::Label descriptionText1{*this, "descriptionText1"};
    ui::Label descriptionStarText{*this, "descriptionStarText"};
    ui::Button xpButton{*this, "xpButton", [this] { UpGradPet(); }};
    ui::Button xp10XButton{*this, "xp10XButton", [this] { UpGradPet10X(); }};
    ui::Button foodButton{*this, "foodButton", [this] { FoodButton(); }};
    ui::Button freeFoodButton{*this, "freeFoodButton", [this] { FreeFoodButton(); }};
    Countdown freeFoodText{owner, *this, "freeFoodText"};
    ui::Cue fed{*this, "fed"};
    ui::Cue cheer{*this, "cheer"};
    ui::Panel levelUpBox{*this, "levelUpBox"};
    ui::Label levelUpText{levelUpBox, "levelUpText"};
    ui::Label levelUpStarText{levelUpBox, "levelUpStarText"};
};

}  // namespace game
