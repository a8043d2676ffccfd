#pragma once

#include "game/core/json.h"
#include "game/slot/manager.h"

namespace game {

/// Finds the best save of a linked address, and moves this device into that save's account if it is another's.
class SaveSyncManager : public Manager {
public:
    explicit SaveSyncManager(slotManager& hub);

    /// The pick, for an address that is linked to this account. Its questions are asked until answered; a refusal is
    /// shown, and changes nothing.
    engine::Task<> CallEmailSaves(std::string email);
    /// Starts the pick for the address that the server has just linked, unless a pick runs.
    void PickForLink();

    void OnStart() override;

private:
    /// A server function's answer, asked again for as long as none comes.
    engine::Task<std::string> Ask(std::string function, Json parameters);
    /// The account with the best save, if the address has any.
    engine::Task<std::optional<std::string>> BestAccount(std::string email);
    void KeepOwnSave(const std::string& email);
    void Register(const std::string& email);
    engine::Task<> GetDeviceData(std::string uId);
    /// Settles all that this account's letters ask and stores its save on the server, under its own session, before
    /// the device moves to another account: nothing of it may wait in a save that the move replaces.
    engine::Task<> Leave();
    bool HasOwnLetters() const;
    void MarkLinked();

    engine::TaskHandle picking;

    ui::Screen notifyBox;
    ui::Button notifyButton{notifyBox, "notifyButton"};
    ui::Dialog linkPanel{*this, "linkPanel", "startup/accounts/LinkOffer"};
    ui::Button signInButton{linkPanel, "signInButton"};

    ui::Dialog successBox{*this, "successBox", "startup/accounts/Linked"};
    ui::Label emailText{successBox, "emailText"};
    ui::Screen reloadBox{*this, "reloadBox", "startup/accounts/Reload", ui::Layer::Alert};
};

}  // namespace game
