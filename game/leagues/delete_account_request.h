#pragma once

#include "game/slot/manager.h"

namespace game {

/// Asks the operator to delete the player's account, which is blocked from then on. It lives with the prize claims,
/// the other rows that an operator settles by hand, and puts its entry on the account panel.
class DeleteAccountRequest : public Manager {
public:
    explicit DeleteAccountRequest(slotManager& hub);

private:
    engine::Task<> RequestDeleteAccount();

    ui::Screen accountEntry;
    ui::Button openButton{accountEntry, "openButton", [this] { deleteRequestPanel.Show(); }};
    ui::Dialog deleteRequestPanel{*this, "deleteRequestPanel", "leagues/DeleteAccount"};
    ui::Button deleteButton{deleteRequestPanel, "deleteButton", [this] { Start(RequestDeleteAccount()); }};
    ui::Button keepButton{deleteRequestPanel, "keepButton", [this] { deleteRequestPanel.Hide(); }};
};

}  // namespace game
