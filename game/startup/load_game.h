#pragma once

#include "engine/scene.h"
#include "game/startup/download_manager.h"
#include "game/startup/login_manager.h"

namespace game {

class Game;

/// The loader scene: signs in, picks the save, fetches the configuration and opens the main scene, or shows why it
/// cannot.
class loadGame : public engine::Component {
public:
    loadGame(engine::Scene& scene, Game& game);

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;

    /// Runs the start from the sign-in on, unless it is running. When it fails, `failureEvent` is reported too.
    void StartGame(const char* failureEvent = nullptr);

    /// The loading screen stands this long before the start begins, and the start this long before it signs in.
    static constexpr engine::Duration StartDelay = 500ms;
    static constexpr engine::Duration SavePickDelay = 100ms;
    /// The loader's music falls silent over this time before the main scene opens.
    static constexpr engine::Duration MusicFade = 400ms;

private:
    engine::Task<> HelpView();
    engine::Task<> StartProcess(const char* failureEvent);
    engine::Task<> LoadGameData();
    engine::Task<bool> CheckDevice();
    engine::Task<> GoToScene();
    engine::Task<> SceneLoad();
    void Announce(LoaderStep step);
    void SetMusicVolume(float volume) const;
    void RepeatSet();
    void UpdateVersion() const;
    void QuitApp();

    Game& game;
    DownloadManager dlManager;
    LoginManager loginManager;
    engine::TaskHandle start;

    ui::Screen ssPanel{*this, "ssPanel", "startup/Loading", ui::Layer::Scene};
    ui::Label versionText{ssPanel, "versionText"};
    ui::Label saveIdeText{ssPanel, "saveIdeText"};
    ui::Label helpText{ssPanel, "helpText"};
    ui::Label loadingText{ssPanel, "loadingText"};
    ui::Bar loaderSlider{ssPanel, "loaderSlider"};

    ui::Screen connectionErrorPanel{*this, "connectionErrorPanel", "startup/ConnectionError", ui::Layer::Dialog};
    ui::Button retryButton{connectionErrorPanel, "retryButton", [this] { RepeatSet(); }};
    ui::Button optionsButton{connectionErrorPanel, "optionsButton", [this] { loginManager.Open(); }};

    ui::Screen updatePanel{*this, "updatePanel", "startup/Update", ui::Layer::Dialog};
    ui::Button updateButton{updatePanel, "updateButton", [this] { UpdateVersion(); }};
    ui::Button quitButton{updatePanel, "quitButton", [this] { QuitApp(); }};

    ui::Screen banPanel{*this, "banPanel", "startup/Banned", ui::Layer::Dialog};
    ui::Button banRetryButton{banPanel, "banRetryButton", [this] { StartGame(); }};
    ui::Button banQuitButton{banPanel, "banQuitButton", [this] { QuitApp(); }};
};

}  // namespace game
