/*
 * Runs the avatar choice and the tabbed login and register forms. The constructor joins the tabs
 * into groups and sets the handlers; OnStart then shows the avatar box and decides whether the
 * register tabs appear. A chosen avatar goes into the save, and the other views are refreshed
 * after it.
 */
#include "game/startup/accounts/user_account_manager.h"

#include "game/core/texts.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/account/profile.h"
#include "game/slot/level/vip_manager.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

// Counted in UTF-16 units: "Bob" with 3 stays hidden, "Anna" with 4 is shown.
constexpr int ShortestShownName = 4;

}  // namespace

UserAccountManager::UserAccountManager(slotManager& hub)
    : Manager(hub, "UserAccountManager"),
      avatarBox(*this, "avatarBox", "startup/accounts/AvatarBox", Get<AccountPanel>().linkDock) {
    Join({{&loginTab, &loginSide}, {&registerTab, &registerSide}});
    Join({{&phoneTab, &phonePanel}, {&emailTab, &emailPanel}});
    Join({{&phoneTabR, &phonePanelR}, {&mailTabR, &mailPanelR}, {&noDataTab, &noDataPanel}});
    phonePanelR.onWrongNumber = [this] { Analytics().DesignEvent("Register:WrongNumber"); };
    avatarPanel.onShown = [this] {
        avatars.Show(Save().AvatarIndex);
        villageNameText.Set(Save().VillageName);
        villageNameText.SetShown(Utf16Length(Save().VillageName) >= ShortestShownName);
    };
}

void UserAccountManager::OnStart() {
    avatarBox.Show();
    const bool mailRegister = Prefs().GetInt("pMailRegister") == 1;
    for (ui::Button* tab : {&phoneTabR, &mailTabR, &noDataTab}) tab->SetShown(mailRegister);
}

// The first tab starts open.
void UserAccountManager::Join(const Tabs& tabs) {
    for (const auto& entry : tabs) {
        // The handler keeps its own copy of the list, since the one passed to Join is a temporary
        // of the constructor and is gone by the first click.
        entry.first->onClick = [tabs, chosen = entry.first] {
            for (const auto& [tab, page] : tabs) {
                tab->SetState(tab == chosen ? "selected" : "");
                page->SetShown(tab == chosen);
            }
        };
    }
    tabs.front().first->onClick();
}

void UserAccountManager::SetAvatarIndex() {
    // Written before the refreshes below, which are passed no index.
    Save().AvatarIndex = avatars.Index();
    avatarPanel.Hide();
    Get<AccountPanel>().GetUserDetail();
    Get<VipManager>().Refresh();
    Get<villageManager>().ShowOwner();
    Get<Profile>().PropertySet();
}

}  // namespace game
