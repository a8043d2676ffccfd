/*
 * Signs the player in with Google and links that identity to the current account. A sign-in gets
 * the identity from the provider, has the backend prove its token, and posts the link as an outbox
 * letter. The answer comes back through the reader set in the constructor, which notes the address
 * in the save and starts the save pick.
 */
#include "game/startup/accounts/user_login_manager.h"

#include "game/core/backend/supabase_manager.h"
#include "game/core/settings.h"
#include "game/core/texts.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/accounts/save_sync_manager.h"
#include "game/startup/accounts/user_account_manager.h"

namespace game {
namespace {

// The reader and the posted letter must share this name, or the answer would not reach
// LinkAnswered.
constexpr std::string_view LinkLetter = "googleLink";

}  // namespace

UserLoginManager::UserLoginManager(slotManager& hub)
    : Manager(hub, "UserLoginManager"),
      links(hub.game.Outbox().Read(
          std::string(LinkLetter),
          [this](const Outbox::Letter& letter, const Outbox::Answer& answer) { LinkAnswered(letter, answer); })),
      linkBox(*this, "linkBox", "startup/accounts/LinkBox", Get<AccountPanel>().linkDock, 1) {
    otherWaysButton.onClick = [this] { Get<UserAccountManager>().loginPanel.Show(); };
}

void UserLoginManager::OnStart() {
    if (!LinkedAddresses().empty()) return Log("User already linked with Google.");
    Log("User logged in but Google not linked. Ready to link Google account.");
    linkBox.Show();
    // With an account already at hand, the sign-in starts without a tap. The box stays up
    // meanwhile, and only a successful answer hides it.
    if (runtime.ports.signIn->HasAccount()) CallSignInGoogle();
}

void UserLoginManager::CallSignInGoogle() {
    // A second call while a sign-in runs is dropped, not queued, so two taps ask the provider
    // once.
    if (!signingIn.Running()) signingIn = Start(SignInAndLink());
}

bool UserLoginManager::HasProven(std::string_view email) const {
    // Judged by the signed-in user's identities, not by the save: an address that merely stands in
    // the save does not count.
    return std::ranges::count(LinkedAddresses(), ToLower(email)) > 0;
}

std::vector<std::string> UserLoginManager::LinkedAddresses() const {
    std::vector<std::string> addresses;
    // With no current user the list stays empty, which OnStart takes as not linked.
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
    // A cancelled and a failed request both end here. AskProvider has already shown the message
    // for a failure, and a cancel shows none.
    if (!identity) co_return Analytics().DesignEvent("GoogleSignInError");

    const std::optional<std::string> link = co_await LinkGoogleRpc(*identity);
    ChangeDisplayName();
    if (!link) co_return MessageSet(Text("linkFailed"));
    // The reader takes the answer in and starts the save pick, whenever the answer comes: a lost one is sent again,
    // and is no failure.
    co_await slManager.game.Outbox().FirstAnswer(*link);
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

engine::Task<std::optional<std::string>> UserLoginManager::LinkGoogleRpc(Identity identity) {
    Log("Google Sign-In Successful: - Email: {} - Sub: {}", identity.email, identity.subject);
    try {
        // The proof comes first: if it throws, no letter is posted and the caller shows the
        // failure.
        co_await Client().Post<Json>("/auth/prove", {{"id_token", identity.idToken}});
    } catch (const std::exception& error) {
        Log("Error during manual Google provider linking: {}", error.what());
        co_return std::nullopt;
    }
    const Json link{
        {"p_user_id", Client().UserId()}, {"p_google_sub", identity.subject}, {"p_google_email", identity.email}};
    // The note carries the address to LinkAnswered, which has no access to this identity.
    co_return slManager.game.Outbox().Post(std::string(LinkLetter), std::string(LinkLetter),
                                           "/function/link_google_provider", link, {{"email", identity.email}});
}

void UserLoginManager::LinkAnswered(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    if (!answer.Ok()) {
        Log("Error during manual Google provider linking: {}", answer.refusal->what());
        return MessageSet(Text("linkFailed"));
    }
    Log("Google provider linked manually via RPC: {}", answer.body);
    linkBox.Hide();
    // Must be set before PickForLink, which reads the address from the save. If the game ends
    // before the pick is done, SaveSyncManager's OnStart finds it there and picks again.
    Save().LinkedMail = letter.Note["email"].As<std::string>();
    Get<SaveSyncManager>().PickForLink();
}

void UserLoginManager::ChangeDisplayName() {
    Start(slManager.game.Supabase().UpdateUserDisplayName(Save().VillageName));
}

}  // namespace game
