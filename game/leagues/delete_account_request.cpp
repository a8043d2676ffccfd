#include "game/leagues/delete_account_request.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/backend_error.h"
#include "game/core/backend/row_letters.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/rows/feature_rows.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/account/ban_guard.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

constexpr int LastInPanel = 100;
constexpr const char* DeleteLetter = "deleteAccount";

}  // namespace

DeleteAccountRequest::DeleteAccountRequest(slotManager& hub)
    : Manager(hub, "DeleteAccountRequest"),
      accountEntry(*this, "accountEntry", "leagues/DeleteAccountEntry", Get<AccountPanel>().linkDock, LastInPanel),
      answers(hub.game.Outbox().Read(DeleteLetter, std::bind_front(&DeleteAccountRequest::Recorded, this))) {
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
    const std::string id = PostInsert(slManager.game.Outbox(), DeleteLetter, DeleteLetter, request);
    const std::optional<Outbox::Answer> answer = co_await slManager.game.Outbox().FirstAnswer(id);
    if (answer && !answer->Ok()) co_return MessageSet(Text("deleteAccountFailed"));
    deleteRequestPanel.Hide();
    // Asked again, the request would be recorded twice: it is kept, and sent again until it is.
    MessageSet(Text(answer ? "deleteAccountRecorded" : "sentWhenConnected"));
}

void DeleteAccountRequest::Recorded(const Outbox::Letter&, const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log(" Delete Request Account Error : {}", answer.refusal->what());
    Log(" Delete Request Account Success ");
    Get<BanGuard>().CallBanUser(BanState::DeleteRequest);
}

}  // namespace game
