#include "game/startup/accounts/user_login_manager.h"

#include "game/core/backend/supabase_manager.h"
#include "game/core/settings.h"
#include "game/core/texts.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/accounts/save_sync_manager.h"
#include "game/startup/accounts/user_account_manager.h"

namespace game {

UserLoginManager::UserLoginManager(slotManager& hub)
    : Manager(hub, "UserLoginManager"),
      linkBox(*this, "linkBox", "startup/accounts/LinkBox", Get<AccountPanel>().linkDock, 1) {
    otherWaysButton.onClick = [this] { Get<UserAccountManager>().loginPanel.Show(); };
}

void UserLoginManager::OnStart() {
    if (!LinkedAddresses().empty()) return Log("User already linked with Google.");
    Log("User logged in but Google not linked. Ready to link Google account.");
    linkBox.Show();
    if (runtime.ports.signIn->HasAccount()) CallSignInGoogle();
}

void UserLoginManager::CallSignInGoogle() {
    if (!signingIn.Running()) signingIn = Start(SignInAndLink());
}

bool UserLoginManager::HasProven(std::string_view email) const {
    return std::ranges::count(LinkedAddresses(), ToLower(email)) > 0;
}

std::vector<std::string> UserLoginManager::LinkedAddresses() const {
    std::vector<std::string> addresses;
    if (const BackendUser* user = Client().CurrentUser()) {
        for (const Json& identity : user->Identities) {
            if (identity["provider"] == Json("google")) addresses.push_back(identity["email"].As<std::string>());
        }
    }
    return addresses;
}

engine::Task<> UserLoginManager::SignInAndLink() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    const std::optional<Identity> identity = co_await AskProvider();
    if (!identity) co_return Analytics().DesignEvent("GoogleSignInError");

    const bool linked = co_await LinkGoogleRpc(*identity);
    ChangeDisplayName();
    if (!linked) co_return MessageSet(Text("linkFailed"));
    linkBox.Hide();
    co_await Get<SaveSyncManager>().CallEmailSaves(identity->email);
}

engine::Task<std::optional<UserLoginManager::Identity>> UserLoginManager::AskProvider() {
    Log("Calling SignIn Google U");
    try {
        const auto identity = co_await runtime.ports.signIn->Request(Trim(slManager.game.Settings().webClientId));
        if (!identity) Log("Canceled Sign Google U");
        co_return identity;
    } catch (const std::exception& error) {
        Log("Sign Google U Got Error: {}", error.what());
        Log("Faulted Sign Google U");
        MessageSet(Text("linkFailed"));
        co_return std::nullopt;
    }
}

engine::Task<bool> UserLoginManager::LinkGoogleRpc(Identity identity) {
    Log("Google Sign-In Successful: - Email: {} - Sub: {}", identity.email, identity.subject);
    try {
        co_await Client().Post<Json>("/auth/prove", {{"id_token", identity.idToken}});
        const Json link{
            {"p_user_id", Client().UserId()}, {"p_google_sub", identity.subject}, {"p_google_email", identity.email}};
        const bool linked = co_await Client().Rpc<bool>("link_google_provider", link);
        Log("Google provider linked manually via RPC: {}", linked);
        co_return linked;
    } catch (const std::exception& error) {
        Log("Error during manual Google provider linking: {}", error.what());
        co_return false;
    }
}

void UserLoginManager::ChangeDisplayName() {
    Start(slManager.game.Supabase().UpdateUserDisplayName(Save().VillageName));
}

}  // namespace game
