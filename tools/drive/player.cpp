/*
 * Runs one game in a host that Launch builds and Kill tears down, and moves it on a frame at a
 * time. The folder, the seed, the logs and the save edits still waiting belong to the player and
 * outlast the host, so a scenario can kill the game and launch it again.
 */
#include "tools/drive/player.h"

#include "app/host/host.h"
#include "game/core/save/main_save_data.h"
#include "server/database/setup.h"
#include "tools/drive/screens.h"
#include "tools/drive/script.h"
#include "tools/driver/local_backend.h"

namespace drive {

Player::Player(std::filesystem::path folder, driver::LocalBackend& backend, Screens* screens)
    : network(backend), storage(folder), folder(std::move(folder)), backend(backend), screens(screens) {}

Player::~Player() {
    Kill();
}

void Player::Launch() {
    if (Running()) throw Failure("the game is running already");
    const auto share = server::ShareFolder();
    app::Host::Options options{.folders = {folder, share / "package"},
                               .seed = seed++,
                               .language = language,
                               .serverUrl = network.url,
                               .console = [this](std::string_view line) { (log += line) += '\n'; }};
    host = std::make_unique<app::Host>(options, network, static_cast<Audio&>(*this), static_cast<System&>(*this));

    engine::Runtime& runtime = host->Runtime();
    network.clock = &runtime.clock;
    // The message is only noted here; Advance throws it once the runtime's frame is over.
    runtime.onFailure = [this](std::string_view message) { failure = message; };
    hands = screens ? screens->Open(runtime, share / "screens") : std::make_unique<Hands>(runtime);
}

void Player::Kill() {
    // The hands refer to the host's runtime, so they go first. The network's clock points into
    // that runtime too and must not be left behind.
    hands.reset();
    host.reset();
    network.clock = nullptr;
}

void Player::Advance(engine::Duration step) {
    if (!Running()) return;
    host->Runtime().Advance(step);
    // The failure is cleared as it is thrown, so the next frame does not report it again.
    if (failure) throw Failure("nobody caught: " + *std::exchange(failure, std::nullopt));
    ApplySaveEdits();
    hands->Follow(step);
    // This comes last, because Kill destroys the host and the hands used above.
    if (host->Runtime().HasQuit()) Kill();
}

engine::Runtime& Player::Runtime() const {
    if (!Running()) throw Failure("the game is not running");
    return host->Runtime();
}

game::MainSaveData& Player::Save() const {
    Runtime();
    return host->Save();
}

Hands& Player::Touch() const {
    Runtime();
    return *hands;
}

void Player::SetSaveField(const std::string& field, const std::string& value) {
    game::MainSaveData().SetField(field, value);  // A mistake is reported on its own line of the scenario.
    saveEdits[field] = value;
    if (Running()) ApplySaveEdits();
}

void Player::ApplySaveEdits() {
    // An empty uId means that no save has been picked yet. The edits then wait, and Advance tries
    // again after each frame.
    if (saveEdits.empty() || Save().uId.empty()) return;
    for (const auto& [field, value] : std::exchange(saveEdits, {})) Save().SetField(field, value);
}

std::chrono::milliseconds Player::UnixTime() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(backend.Now().time_since_epoch());
}

bool Player::OpenLink(std::string_view url) {
    (links += url) += '\n';
    return true;
}

void Player::Loop(std::string_view sound, float) {
    // A game may ask for the same loop again and again: "wind", "wind", "rain" is noted as "wind",
    // "rain". After Stop, the same sound is noted anew.
    if (std::exchange(lastLoop, sound) != sound) Play(sound);
}

}  // namespace drive
