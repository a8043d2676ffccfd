#pragma once

#include "game/slot/manager.h"

namespace game {

/// Asks the operator to delete the player's account, which is blocked from then on.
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
