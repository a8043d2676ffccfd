#pragma once

#include "game/slot/manager.h"

namespace game {

/// Why an account may not play, as the save's BanCount stores it.
enum class BanState { None = 0, Administrator = 2, DeleteRequest = 6 };

/// Covers the game for as long as the account or the device is banned.
class BanGuard : public Manager {
public:
    explicit BanGuard(slotManager& hub);

    /// Stores the ban, and shows it.
    void CallBanUser(BanState banState);
    /// Shows or lifts the cover after something has written BanCount directly.
    void Refresh();

    void OnAwake() override;

private:
    engine::Task<> CheckBanUser();

    /// The reason that the backend gives for this device's ban.
    std::optional<std::string> deviceBan;

    ui::Screen banUserPanel{*this, "banUserPanel", "slot/account/Ban", ui::Layer::Alert};
    ui::Panel banTextAdmin{banUserPanel, "banTextAdmin"};
    ui::Panel banTextDeleteRequest{banUserPanel, "banTextDeleteRequest"};
    ui::Label banMessageText{banUserPanel, "banMessageText"};
    ui::Label idText2{banUserPanel, "idText2"};
    ui::Button mailButton{banUserPanel, "mailButton"};
    ui::Button retryButton{banUserPanel, "retryButton"};
    ui::Button quitButton{banUserPanel, "quitButton", [this] { runtime.Quit(); }};
};

}  // namespace game
