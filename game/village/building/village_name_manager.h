#pragma once

#include "game/slot/manager.h"

namespace game {

/// The dialog in which a new player names the village and picks a face.
class VillageNameManager : public Manager {
public:
    explicit VillageNameManager(slotManager& hub) : Manager(hub, "VillageNameManager") {}

    /// Shows the dialog and waits until it is closed. Whoever just closes it gets the suggested name.
    engine::Task<> Ask();

private:
    engine::Task<> StartAvatars();
    void StepAvatar(int step);
    void PickAvatar(int step);
    void SetVillageData();
    engine::Task<> SetupName(std::string name);

    int avatarIndex = 0;
    engine::TaskHandle spinning;

    ui::Dialog villageNamePanel{*this, "villageNamePanel", "village/Naming"};
    ui::Picture avatarObject{villageNamePanel, "avatarObject"};
    ui::Button nextButton{villageNamePanel, "nextButton", [this] { PickAvatar(1); }};
    ui::Button preButton{villageNamePanel, "preButton", [this] { PickAvatar(-1); }};
    ui::Input nameInput{villageNamePanel, "nameInput"};
    ui::Label nameInputError{villageNamePanel, "nameInputError"};
    ui::Button confirmButton{villageNamePanel, "confirmButton", [this] { SetVillageData(); }};
};

}  // namespace game
