#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

/// Asks the operator to delete the player's account, which is blocked from then on. It lives with the prize claims,
/// the other rows that an operator settles by hand, and puts its entry on the account panel. The request goes through
/// the outbox, so it is stored once however often it is sent, and the block follows its answer.
class DeleteAccountRequest : public Manager {
public:
    explicit DeleteAccountRequest(slotManager& hub);

private:
    engine::Task<> RequestDeleteAccount();
    void Answered(const Outbox::Answer& answer);

    ui::Screen accountEntry;
    ui::Button openButton{accountEntry, "openButton", [this] { deleteRequestPanel.Show(); }};
    ui::Dialog deleteRequestPanel{*this, "deleteRequestPanel", "leagues/DeleteAccount"};
    ui::Button deleteButton{deleteRequestPanel, "deleteButton", [this] { Start(RequestDeleteAccount()); }};
    ui::Button keepButton{deleteRequestPanel, "keepButton", [this] { deleteRequestPanel.Hide(); }};
    Outbox::Subscription answers;
};

}  // namespace game
