#include "app/host/host.h"

#include "app/desktop/desktop_device.h"
#include "app/desktop/desktop_services.h"
#include "app/desktop/test_sign_in.h"
#include "app/desktop/test_store.h"
#include "app/desktop/toasts.h"
#include "app/host/main_scene.h"
#include "game/core/game.h"
#include "game/core/settings.h"
#include "game/startup/config_save_data.h"
#include "game/startup/scene_names.h"
#include "game/startup/startup_scenes.h"

namespace app {
namespace {

game::Settings SettingsFor(const Host::Options& options) {
    const std::map<std::string, game::Language> languages{
        {"fa", game::Language::Persian}, {"en", game::Language::English}, {"ar", game::Language::Arabic}};
    auto settings = game::Settings::Load(options.folders.package);
    // A language other than the three above makes at() throw std::out_of_range, and the Host is
    // not built.
    if (!options.language.empty()) settings.firstLanguage = languages.at(options.language);
    if (!options.serverUrl.empty()) settings.supabaseUrl = options.serverUrl;
    return settings;
}

}  // namespace

Host::Host(const Options& options, engine::Transport& transport, engine::Audio& audio, System& system)
    : runtime(options.folders, options.seed) {
    // Only the addresses are kept, so the transport and the audio must outlive the Host.
    runtime.ports.transport = &transport;
    runtime.ports.audio = &audio;
    const game::Settings settings = SettingsFor(options);
    // Comes before the Game is made, which thus gets a runtime whose ports are already filled.
    AddStandIns(system, settings);
    runtime.kept.Add<game::ConfigDataManager>();
    game = std::make_unique<game::Game>(runtime, settings, options.console);

    game::DefineStartupScenes(*game);
    // The callback holds this and reads game when it runs, so the Host must stay where it was
    // built.
    runtime.DefineScene(game::MainScene, [this](engine::Scene& scene) { AssembleMainScene(scene, *game); });
    runtime.LoadScene(game::BootScene);
}

// Defined here because the header only declares game::Game, and unique_ptr needs the whole type to
// delete it.
Host::~Host() = default;

game::MainSaveData& Host::Save() const {
    return game->Save();
}

void Host::AddStandIns(System& system, const game::Settings& settings) {
    engine::Scene& kept = runtime.kept;
    engine::Ports& ports = runtime.ports;
    auto& toasts = kept.Add<Toasts>(kept);
    ports.device = &kept.Add<DesktopDevice>(runtime.folders.data, system, toasts);
    ports.analytics = &kept.Add<FileAnalytics>(runtime.folders.data / "analytics.log");
    ports.notifications = &kept.Add<ToastNotifications>(kept, toasts);
    // Reads ports.analytics, which must therefore be set by now.
    ports.push = &kept.Add<DesktopPush>(*ports.analytics, toasts);
    ports.adverts = &kept.Add<TestAdverts>(kept);
    ports.billing = &kept.Add<TestStore>(kept, settings.testStoreKey);
    ports.signIn = &kept.Add<TestSignIn>(kept, settings);
}

}  // namespace app
