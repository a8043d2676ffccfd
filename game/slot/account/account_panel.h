#pragma once

#include "game/slot/manager.h"

namespace game {

/// Shows the player who they are and what they play on, and lets them log out.
class AccountPanel : public Manager {
public:
    explicit AccountPanel(slotManager& hub);

    /// Fills the panel from the save record. It runs by itself when the panel opens.
    void GetUserDetail();
    /// Forgets the stored settings and starts the game anew. The save stays.
    void LogOutUser();

    ui::Dialog accountPanel{*this, "accountPanel", "slot/account/Account"};
    /// A column under the details, 420 wide, for linking the account and choosing an avatar.
    ui::Dock linkDock{accountPanel, "linkDock"};

private:
    void CopyId();

    ui::Picture userAvatar{accountPanel, "userAvatar"};
    ui::Picture frameAvatar{accountPanel, "frameAvatar"};
    ui::Label vipTypeTextProfile{accountPanel, "vipTypeTextProfile"};
    ui::Label userName{accountPanel, "userName"};
    ui::Label teamNameText{accountPanel, "teamNameText"};
    ui::Label emailText{accountPanel, "emailText"};
    ui::Label phoneText2{accountPanel, "phoneText2"};
    ui::Label deviceText{accountPanel, "deviceText"};
    ui::Label storeText{accountPanel, "storeText"};
    ui::Label versionText{accountPanel, "versionText"};
    ui::Label idText{accountPanel, "idText"};
    ui::Button copyIdButton{accountPanel, "copyIdButton", [this] { CopyId(); }};
    ui::Button renameButton{accountPanel, "renameButton"};
    ui::Button logOutButton{accountPanel, "logOutButton", [this] { LogOutUser(); }};
};

}  // namespace game
