/*
 * Posts the player's deletion request and carries out what its answer decides.
 * RequestDeleteAccount waits only for the first answer, while Answered, subscribed from
 * construction, handles the outcome even after that wait has ended.
 */
#include "game/leagues/delete_account_request.h"

#include "game/core/device_info.h"
#include "game/core/rows/feature_rows.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/account/ban_guard.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

constexpr int LastInPanel = 100;
// The subscription, the search for a waiting letter and the post must all use this same kind, or
// answers and duplicates would go unnoticed.
constexpr auto DeleteLetter = "deleteAccount";

}  // namespace

DeleteAccountRequest::DeleteAccountRequest(slotManager& hub)
    : Manager(hub, "DeleteAccountRequest"),
      accountEntry(*this, "accountEntry", "leagues/DeleteAccountEntry", Get<AccountPanel>().linkDock, LastInPanel),
      answers(hub.game.Outbox().Read(
          DeleteLetter, [this](const Outbox::Letter&, const Outbox::Answer& answer) { Answered(answer); })) {
    accountEntry.Show();
}

engine::Task<> DeleteAccountRequest::RequestDeleteAccount() {
    // Held until the coroutine ends, so the loading cover also spans the wait for the answer.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    DeleteAccountRequests request;
    request.UserId = Save().uId;
    request.UserName = Save().VillageName;
    request.MobileNumber = Save().phone;
    request.Email = Save().mail;
    request.DeviceData = slManager.game.Device().GetDeviceData();
    request.TimeData = Now().ToString();
    request.Version = slManager.game.VersionText();
    Outbox& outbox = slManager.game.Outbox();
    // A request on its way already stands for this one.
    const auto waiting = outbox.Waiting();
    // When one is found, its id is awaited and the row built above is dropped.
    const auto sent = std::ranges::find(waiting, std::string(DeleteLetter), &Outbox::Letter::Kind);
    const std::string id =
        sent != waiting.end()
            ? sent->Id
            : outbox.Post(DeleteLetter, DeleteLetter, "/table/DeleteAccountRequests/insert", {{"row", request}});
    // Answered shows its own message for an answer, so the sending message is only for a wait that
    // ended without one.
    if (co_await outbox.FirstAnswer(id)) co_return;
    // It is sent again until it arrives, and the block follows its answer.
    deleteRequestPanel.Hide();
    MessageSet(Text("deleteAccountSending"));
}

void DeleteAccountRequest::Answered(const Outbox::Answer& answer) {
    if (!answer.Ok()) {
        Log(" Delete Request Account Error : {}", answer.refusal->what());
        // A refusal leaves the dialog open and the account unblocked, so the player can press the
        // button again.
        return MessageSet(Text("deleteAccountFailed"));
    }
    Log(" Delete Request Account Success ");
    MessageSet(Text("deleteAccountRecorded"));
    deleteRequestPanel.Hide();
    Get<BanGuard>().CallBanUser(BanState::DeleteRequest);
}

}  // namespace game
