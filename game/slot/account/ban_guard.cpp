/*
 * Decides from two sources whether the ban screen covers the game: BanCount in the save and a
 * lookup of this device in the backend. OnAwake shows the stored state at once and then starts the
 * lookup, which calls Refresh again only if it finds a ban.
 */
#include "game/slot/account/ban_guard.h"

#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/rows/account_rows.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/menu/settings_panel.h"
#include "game/slot/outside/links.h"

namespace game {

BanGuard::BanGuard(slotManager& hub) : Manager(hub, "BanGuard") {
    mailButton.onClick = [this] { Get<Links>().OpenMail(); };
    retryButton.onClick = [this] { Get<SettingsPanel>().BackToMenuScene(); };
}

void BanGuard::CallBanUser(BanState banState) {
    Log(" User Call Ban ");
    Save().BanCount = static_cast<int>(banState);
    slManager.FuncSaveForce();
    Refresh();
}

// Derives the whole screen from BanCount and deviceBan, so it can be called at any time. A
// BanCount of 6 shows the deletion text alone; with a device ban as well, both texts show.
void BanGuard::Refresh() {
    const auto state = static_cast<BanState>(Save().BanCount);
    // A device ban with an empty reason still counts, because the optional is tested and not its
    // text.
    banTextAdmin.SetShown(state == BanState::Administrator || deviceBan);
    banTextDeleteRequest.SetShown(state == BanState::DeleteRequest);
    banMessageText.Set(deviceBan.value_or(""));
    banMessageText.SetShown(!banMessageText.Text().empty());
    idText2.Set(Save().uId);
    banUserPanel.SetShown(banTextAdmin.Shown() || banTextDeleteRequest.Shown());
    if (banUserPanel.Shown()) Get<SpinTurn>().StopAutoSpin();
}

void BanGuard::OnAwake() {
    Refresh();
    Start(CheckBanUser());
}

engine::Task<> BanGuard::CheckBanUser() {
    const DeviceInfo& device = slManager.game.Device();
    const std::array keys{device.GetDeviceId(), device.DeviceName()};
    try {
        // The first key that has a row decides, and the other is not asked.
        for (const std::string& key : keys) {
            const auto ban = co_await Client().From<BannedDeviceData>().Eq(&BannedDeviceData::DeviceId, key).Single();
            if (!ban) continue;
            deviceBan = ban->Reason;
            co_return Refresh();
        }
        Log("No ban was found for this device");
    } catch (const std::exception& error) {
        // A failed lookup leaves the screen as the save alone has set it.
        Log("Ban check error : {}", error.what());
    }
}

}  // namespace game
