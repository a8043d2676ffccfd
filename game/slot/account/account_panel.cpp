/*
 * Shows the save record, the device and the store as labels on one dialog. GetUserDetail refills
 * everything each time the dialog opens and again after each renaming, so no label keeps a stale
 * value while the panel is up. Logging out and copying the id are separate actions of the buttons.
 */
#include "game/slot/account/account_panel.h"

#include "engine/ports/device.h"
#include "game/slot/account/renaming.h"
#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"
#include "game/startup/startup_scenes.h"

namespace game {
namespace {

// Any number but 2, 3 and 4, such as 0, gets the default label.
std::string StoreLabel(int storeNumber) {
    switch (storeNumber) {
        case 2: return "Myket";
        case 3: return "Google";
        case 4: return "Zarinpal";
        default: return "Bazaar";
    }
}

void ShowIfAny(ui::Label& label, const std::string& text) {
    label.Set(text);
    label.SetShown(!text.empty());
}

}  // namespace

AccountPanel::AccountPanel(slotManager& hub) : Manager(hub, "AccountPanel") {
    accountPanel.onShown = [this] { GetUserDetail(); };
    renameButton.onClick = [this] { Get<Renaming>().Open(); };
    Get<Renaming>().OnRenamed([this] { GetUserDetail(); });
}

void AccountPanel::GetUserDetail() {
    const MainSaveData& save = Save();
    userAvatar.Set(AvatarListManager::Picture(save.AvatarIndex));
    frameAvatar.Set(Get<VipManager>().FrameOf(save.UserVipType));
    vipTypeTextProfile.Set(std::to_string(save.UserVipType));
    // The generated name in the save's FallbackName is not shown here: a player without a chosen
    // name sees this general text.
    userName.Set(save.VillageName.empty() ? Text("villageYours") : save.VillageName);
    teamNameText.Set(save.partyName.empty() ? Text("notTeamDes1") : save.partyName);
    ShowIfAny(emailText, save.mail);
    ShowIfAny(phoneText2, save.phone);
    deviceText.Set(runtime.ports.device->Facts().model);
    storeText.Set(StoreLabel(Prefs().GetInt("pStore")));
    versionText.Set(slManager.game.VersionText());
    idText.Set(save.uId);
}

void AccountPanel::LogOutUser() {
    Log("Calling Sign Out");
    // Saves first, so that the latest changes are written before the reset restarts the game.
    slManager.FuncSaveForce();
    ResetAndReboot(slManager.game);
    Log(" Sign Out Success");
}

void AccountPanel::CopyId() {
    runtime.ports.device->CopyToClipboard(Save().uId);
    MessageSet(Text("accountIdCopied"));
}

}  // namespace game
