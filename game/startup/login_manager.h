#pragma once

#include "engine/scene.h"
#include "game/startup/accounts/login_fields.h"

namespace game {

class Game;
class loadGame;

/// The loader's other ways in, offered when the start has failed. Each ends in the device's own account.
class LoginManager : public engine::Component {
public:
    LoginManager(engine::Scene& scene, Game& game, loadGame& loadManager);

    void Open();

private:
    /// How the last Google sign-in ended, as "pGoogleSignInCallCount" stores it.
    enum class SignInResult { Faulted = 1, Cancelled = 2, Succeeded = 3 };

    engine::Task<> CallLoginGoogle();
    engine::Task<SignInResult> OnSignIn();
    void GuestLogin();
    void ReloadScene();

    Game& game;
    loadGame& loadManager;

    ui::Dialog loginBox{*this, "loginBox", "startup/LoginBox"};
    ui::Button startButton{loginBox, "startButton", [this] { Start(CallLoginGoogle()); }};
    ui::Button guestButton{loginBox, "guestButton", [this] { GuestLogin(); }};
    ui::Button phoneButton{loginBox, "phoneButton", [this] { phonePanel.Show(); }};
    ui::Button websiteButton{loginBox, "websiteButton"};
    ui::Button resetButton{loginBox, "resetButton", [this] { ReloadScene(); }};
    ui::Panel loadingPanel{loginBox, "loadingPanel"};

    ui::Dialog phonePanel{*this, "phonePanel", "startup/PhoneCheck"};
    PhoneField phoneField{phonePanel, "phoneField"};
};

}  // namespace game
