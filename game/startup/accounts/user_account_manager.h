#pragma once

#include "game/slot/account/avatar_choice.h"
#include "game/slot/manager.h"
#include "game/startup/accounts/login_fields.h"

namespace game {

/// The account panel's choice of avatar, and its forms for phone and e-mail. Those only check their fields: the
/// backend signs nobody in that way.
class UserAccountManager : public Manager {
public:
    explicit UserAccountManager(slotManager& hub);

    void OnStart() override;

    ui::Dialog loginPanel{*this, "loginPanel", "startup/accounts/Login"};

private:
    /// Tabs, each with the page that it shows.
    using Tabs = std::vector<std::pair<ui::Button*, ui::Widget*>>;

    static void Join(const Tabs& tabs);
    void SetAvatarIndex();

    ui::Screen avatarBox;
    ui::Button avatarButton{avatarBox, "avatarButton", [this] { avatarPanel.Show(); }};
    ui::Dialog avatarPanel{*this, "avatarPanel", "startup/accounts/AvatarChoice"};
    AvatarChoice avatars{avatarPanel};
    ui::Label villageNameText{avatarPanel, "villageNameText"};
    ui::Button chooseButton{avatarPanel, "chooseButton", [this] { SetAvatarIndex(); }};

    ui::Button loginTab{loginPanel, "loginTab"};
    ui::Panel loginSide{loginPanel, "loginSide"};
    ui::Button phoneTab{loginSide, "phoneTab"};
    PhoneField phonePanel{loginSide, "phonePanel"};
    ui::Button emailTab{loginSide, "emailTab"};
    EmailFields emailPanel{loginSide, "emailPanel"};

    ui::Button registerTab{loginPanel, "registerTab"};
    ui::Panel registerSide{loginPanel, "registerSide"};
    ui::Button phoneTabR{registerSide, "phoneTabR"};
    PhoneField phonePanelR{registerSide, "phonePanelR"};
    ui::Button mailTabR{registerSide, "mailTabR"};
    EmailFields mailPanelR{registerSide, "mailPanelR"};
    ui::Button noDataTab{registerSide, "noDataTab"};
    ui::Panel noDataPanel{registerSide, "noDataPanel"};
};

}  // namespace game
