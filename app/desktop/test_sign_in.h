#pragma once

#include "engine/ports/sign_in.h"
#include "engine/scene.h"
#include "game/core/backend/backend_client.h"

namespace game {
struct Settings;
}

namespace app {

/// Plays the sign-in provider: the player types any address, and a local server signs an ID token for it. Any other
/// server refuses. The stored setting "testSignInAccount" keeps the last address.
class TestSignIn : public engine::Component, public engine::SignIn {
public:
    TestSignIn(engine::Scene& kept, const game::Settings& settings);

    bool HasAccount() const override;
    engine::Task<std::optional<Identity>> Request(std::string webClientId) override;

private:
    void Confirm();

    game::BackendClient issuer;
    std::optional<std::string> chosen;

    ui::Dialog panel{*this, "panel", "desktop/TestSignIn", {}, ui::Layer::Alert};
    ui::Input addressInput{panel, "addressInput"};
    ui::Panel addressError{panel, "addressError"};
    ui::Button continueButton{panel, "continueButton", [this] { Confirm(); }};
};

}  // namespace app
