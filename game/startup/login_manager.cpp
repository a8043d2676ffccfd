/*
 * Runs the login box that the loader's connection error opens. A Google sign-in or the guest
 * button closes the box and hands control back to the loader's StartGame, while a reset clears the
 * stored settings and goes back to the boot scene. A failed sign-in starts nothing and leaves the
 * player at the connection error.
 */
#include "game/startup/login_manager.h"

#include "engine/ports/device.h"
#include "engine/ports/sign_in.h"
#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/game.h"
#include "game/core/localize_manager.h"
#include "game/core/settings.h"
#include "game/core/texts.h"
#include "game/startup/load_game.h"
#include "game/startup/startup_scenes.h"

namespace game {

LoginManager::LoginManager(engine::Scene& scene, Game& game, loadGame& loadManager)
    : Component(scene, "LoginManager"), game(game), loadManager(loadManager) {
    // The parameter `game` hides the member and is not captured, hence this->game. The link is
    // read at the click.
    websiteButton.onClick = [this] { runtime.ports.device->OpenLink(Trim(this->game.Settings().pages.links)); };
}

void LoginManager::Open() {
    phoneButton.SetShown(game.Localize().IsPersian());
    loginBox.Show();
}

engine::Task<> LoginManager::CallLoginGoogle() {
    // The shown panel serves as the lock: a second press during a sign-in ends here.
    if (loadingPanel.Shown()) co_return;
    const auto cover = loadingPanel.Hold();
    const SignInResult result = co_await OnSignIn();
    const int callCount = static_cast<int>(result);
    runtime.prefs.SetInt("pGoogleSignInCallCount", callCount);
    Log(" ----- pGoogleSignInCallCount : {} ----- ", callCount);

    // The connection error lies under the box, so closing the box is all that a failure needs.
    loginBox.Hide();
    if (result == SignInResult::Succeeded) {
        loadManager.StartGame("ErrorGoogleSignIn");
    } else {
        // Cancelled and Faulted share this event; only the stored number, 2 or 1, tells them
        // apart.
        game.Analytics().DesignEvent("GoogleSignInError");
    }
}

engine::Task<LoginManager::SignInResult> LoginManager::OnSignIn() {
    Log("Calling SignIn Google");
    try {
        if (co_await runtime.ports.signIn->Request(Trim(game.Settings().webClientId))) {
            co_return SignInResult::Succeeded;
        }
        Log("Canceled Sign Google");
        co_return SignInResult::Cancelled;
    } catch (const std::exception& error) {
        Log("Sign Google Got Error: {}", error.what());
        Log("Faulted Sign Google");
        co_return SignInResult::Faulted;
    }
}

void LoginManager::GuestLogin() {
    loginBox.Hide();
    loadManager.StartGame();
}

void LoginManager::ReloadScene() {
    Log("Re Set Token & Re Load Scene");
    ResetAndReboot(game);
}

}  // namespace game
