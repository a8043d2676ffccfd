/*
 * Signs a player in by a typed address. Request opens the dialog, waits until it closes and then
 * reads chosen, through which Confirm hands over the address. The issuer's backend turns that
 * address into a subject and a token.
 */
#include "app/desktop/test_sign_in.h"

#include "engine/runtime.h"
#include "game/core/settings.h"
#include "game/core/texts.h"

namespace app {
namespace {

constexpr auto AccountKey = "testSignInAccount";

}  // namespace

TestSignIn::TestSignIn(engine::Scene& kept, const game::Settings& settings)
    : Component(kept, "TestSignIn"), issuer(runtime, settings.supabaseUrl, settings.supabaseKey) {}

bool TestSignIn::HasAccount() const {
    return runtime.prefs.HasKey(AccountKey);
}

engine::Task<std::optional<engine::SignIn::Identity>> TestSignIn::Request(std::string webClientId) {
    // Cleared first, so an address from an earlier request cannot pass for the answer when this
    // dialog is merely closed.
    chosen.reset();
    addressInput.Set(runtime.prefs.GetString(AccountKey));
    addressError.Hide();
    const auto shown = panel.Hold();
    co_await panel.Closed();
    if (!chosen) co_return std::nullopt;

    const std::string email = *chosen;
    const auto issued =
        co_await issuer.Post<game::Json>("/auth/test-identity", {{"email", email}, {"audience", webClientId}});
    // Reached only once the issuer has answered. From here on HasAccount is true and the next
    // dialog starts with this address.
    runtime.prefs.SetString(AccountKey, email);
    co_return Identity{.subject = issued["subject"].As<std::string>(),
                       .email = email,
                       .name = email.substr(0, email.find('@')),
                       .idToken = issued["id_token"].As<std::string>()};
}

void TestSignIn::Confirm() {
    const std::string address = game::ToLower(game::Trim(addressInput.Text()));
    const std::vector<std::string> halves = game::Split(address, "@");
    // "a@b" passes, while "a@b@c" and "a@" do not. A refusal leaves the dialog open with the error
    // showing.
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty()) return addressError.Show();
    chosen = address;
    panel.Hide();
}

}  // namespace app
