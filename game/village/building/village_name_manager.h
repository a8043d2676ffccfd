#pragma once

#include "game/slot/account/avatar_choice.h"
#include "game/slot/manager.h"

namespace game {

/// The dialog in which a new player names the village and picks a face.
class VillageNameManager : public Manager {
public:
    explicit VillageNameManager(slotManager& hub);

    /// Shows the dialog and waits until it is closed. Whoever just closes it gets the suggested name.
    engine::Task<> Ask();

private:
    engine::Task<> StartAvatars();
    void SetVillageData();
    engine::Task<> SetupName(std::string name);

    engine::TaskHandle spinning;

    ui::Dialog villageNamePanel{*this, "villageNamePanel", "village/Naming"};
    AvatarChoice avatars{villageNamePanel};
    ui::Input nameInput{villageNamePanel, "nameInput"};
    ui::Label nameInputError{villageNamePanel, "nameInputError"};
    ui::Button confirmButton{villageNamePanel, "confirmButton", [this] { SetVillageData(); }};
};

}  // namespace game
