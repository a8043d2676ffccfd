#include "game/leagues/delete_account_request.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/backend_error.h"
#include "game/core/device_info.h"
#include "game/core/rows/feature_rows.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/account/ban_guard.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

constexpr int LastInPanel = 100;

}  // namespace

DeleteAccountRequest::DeleteAccountRequest(slotManager& hub)
    : Manager(hub, "DeleteAccountRequest"),
      accountEntry(*this, "accountEntry", "leagues/DeleteAccountEntry", Get<AccountPanel>().linkDock, LastInPanel) {
    accountEntry.Show();
}

engine::Task<> DeleteAccountRequest::RequestDeleteAccount() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    DeleteAccountRequests request;
    request.UserId = Save().uId;
    request.UserName = Save().VillageName;
    request.MobileNumber = Save().phone;
    request.Email = Save().mail;
    request.DeviceData = slManager.game.Device().GetDeviceData();
    request.TimeData = Now().ToString();
    request.Version = slManager.game.VersionText();
    try {
        co_await Client().From<DeleteAccountRequests>().Insert(request);
    } catch (const BackendError& error) {
        Log(" Delete Request Account Error : {}", error.what());
        MessageSet(Text("deleteAccountFailed"));
        co_return;
    }
    Log(" Delete Request Account Success ");
    MessageSet(Text("deleteAccountRecorded"));
    deleteRequestPanel.Hide();
    Get<BanGuard>().CallBanUser(BanState::DeleteRequest);
}

}  // namespace game
