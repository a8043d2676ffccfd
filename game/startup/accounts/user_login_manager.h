#pragma once

#include "engine/ports/sign_in.h"
#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

/// Links a Google identity to the player's account, and hands its address to the save pick.
class UserLoginManager : public Manager {
public:
    explicit UserLoginManager(slotManager& hub);

    /// Does nothing while a sign-in is under way.
    void CallSignInGoogle();
    /// Whether the account had a Google identity with this address when it signed in.
    bool HasProven(std::string_view email) const;

    void OnStart() override;

private:
    using Identity = engine::SignIn::Identity;

    std::vector<std::string> LinkedAddresses() const;
    engine::Task<> SignInAndLink();
    engine::Task<std::optional<Identity>> AskProvider();
    /// The link's letter, once the server has seen the identity's token; none when that failed.
    engine::Task<std::optional<std::string>> LinkGoogleRpc(Identity identity);
    /// Takes the link's answer in, also at a later start: the address is kept until its save pick has ended.
    void LinkAnswered(const Outbox::Letter& letter, const Outbox::Answer& answer);
    void ChangeDisplayName();

    engine::TaskHandle signingIn;
    Outbox::Subscription links;

    ui::Screen linkBox;
    ui::Button googleLinkButton{linkBox, "googleLinkButton", [this] { CallSignInGoogle(); }};
    ui::Button otherWaysButton{linkBox, "otherWaysButton"};
};

}  // namespace game
