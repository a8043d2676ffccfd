/*
 * Carries the loader scene from its first frame to the main scene. StartGame puts StartProcess in
 * `start`, which awaits LoadGameData, and that takes the stages in order: sign-in, save, download,
 * entry. A stage that cannot go on shows a panel and returns, and the buttons of the connection
 * and ban panels lead back to StartGame. The connection panel is also the failure flag:
 * StartProcess reads whether it is shown to choose a second try and to report the failure.
 */
#include "game/startup/load_game.h"

#include "engine/ports/audio.h"
#include "engine/ports/device.h"
#include "engine/ports/notifications.h"
#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/localize_manager.h"
#include "game/core/save/main_save_data.h"
#include "game/startup/game_open_record.h"
#include "game/startup/game_start.h"
#include "game/startup/save_pick.h"
#include "game/startup/scene_names.h"
#include "game/startup/store_channel.h"

namespace game {
namespace {

constexpr LoaderStep Preparing{"loaderDes5", 0.05};
constexpr LoaderStep Connecting{"loaderDes1", 0.15};
// The same 0.15 as Connecting, so a failed sign-in changes the text and leaves the bar where it
// stood.
constexpr LoaderStep SignInFailed{"loaderDes4", 0.15};
constexpr LoaderStep PickingSave{"loaderDes19", 0.3};
constexpr LoaderStep VersionRefused{"loaderDes12", 0.6};
constexpr LoaderStep Entering{"loaderDes13", 1};

constexpr auto TipLength = 5s;
// At five seconds each, twenty tips last 100 seconds; after that the last one stays on the screen.
constexpr size_t TipsShown = 20;
constexpr const char* BackMusic = "music_loader";

/// The texts "loaderTip1", "loaderTip2" and so on, for as long as there are any.
std::vector<std::string> Tips(const LocalizeManager& localize) {
    std::vector<std::string> tips;
    for (;;) {
        // Numbers start at 1, so an empty list asks for "loaderTip1". The first empty text ends
        // the list: without "loaderTip3", a "loaderTip4" is not reached.
        std::string tip = localize.SetupText(fmt::format("loaderTip{}", tips.size() + 1));
        if (tip.empty()) return tips;
        tips.push_back(std::move(tip));
    }
}

}  // namespace

// The labels and panels are declared after both managers and do not exist yet when those are
// built. The callback may therefore run only once construction is over, since Announce writes to a
// label and the bar.
loadGame::loadGame(engine::Scene& scene, Game& game)
    : Component(scene, "loadGame"),
      game(game),
      dlManager(scene, game, [this](LoaderStep step) { Announce(step); }),
      loginManager(scene, game, *this) {}

void loadGame::OnAwake() {
    game.Analytics().DesignEvent("funnel_02_OpenLoaderScene");
    game.Analytics().Event("funnel_02_OpenLoaderScene");
    Log("installerName : {}", runtime.ports.device->Facts().installerName);
    versionText.Set(game.VersionText());
    if (game.Settings().emailRegisterActive) {
        runtime.prefs.SetInt("pMailRegister", 1);
        Log("Set pMailRegister 1");
    }
    Log(StartBanner);
    Log(" version Data : {}", game.Device().GetDeviceData());
    SetMusicVolume(1);
}

void loadGame::OnStart() {
    ssPanel.Show();
    Announce(Preparing);
    Start(HelpView());
    After(StartDelay, [this] { StartGame(); });
    runtime.ports.device->KeepScreenAwake(true);
    runtime.ports.notifications->CancelScheduled();
    runtime.ports.notifications->RemoveShown();
}

// The fade before the main scene only lowers the volume to 0; the loop itself ends here.
void loadGame::OnDestroy() {
    runtime.ports.audio->Stop(BackMusic);
}

void loadGame::OnQuit() {
    Log("quit tollbrisk");
    game.Analytics().DesignEvent("GameQuitLoad");
    Log(" ========================= End Kelv Debugger Logs ========================\r\n");
}

engine::Task<> loadGame::HelpView() {
    const std::vector<std::string> quickHelp = Tips(game.Localize());
    const auto gameOpen = static_cast<size_t>(runtime.prefs.GetInt("pGameOpen"));
    for (size_t i = 0; i < TipsShown && !quickHelp.empty(); ++i) {
        // The count of openings shifts the first tip: with 8 tips and "pGameOpen" at 3,
        // "loaderTip4" comes first, and "loaderTip1" follows "loaderTip8". The loop's test for an
        // empty list also keeps this from dividing by zero.
        helpText.Set(quickHelp[(i + gameOpen) % quickHelp.size()]);
        co_await engine::RealTime(TipLength);
    }
}

void loadGame::StartGame(const char* failureEvent) {
    // A call during a running start is dropped together with its failureEvent, and leaves the
    // panels as they are.
    if (start.Running()) return;
    connectionErrorPanel.Hide();
    banPanel.Hide();
    start = Start(StartProcess(failureEvent));
}

engine::Task<> loadGame::StartProcess(const char* failureEvent) {
    // A ban that came while the device was signed in turns its requests away; the sign-in that follows tells of it.
    constexpr int Tries = 2;
    // A second try needs all three: the first has just ended, the connection panel is shown, and
    // the client was turned away. The panel is hidden before it, or the old failure would count
    // against the new try.
    for (int tries = 1;; ++tries) {
        try {
            co_await LoadGameData();
        } catch (const std::exception& error) {
            // Exceptions from the awaited stages arrive here and become the same panel that the
            // stages show for failures of their own.
            Log("Load Game Error : {}", error.what());
            game.Analytics().DesignEvent("ErrorGetCurrentPlayer");
            connectionErrorPanel.Show();
        }
        if (tries == Tries || !connectionErrorPanel.Shown() || !game.Client().TurnedAway()) break;
        connectionErrorPanel.Hide();
    }
    // LoadGameData also returns normally after a failure, so the panel tells the result. A start
    // that ends at the ban or update panel does not send this event.
    if (failureEvent && connectionErrorPanel.Shown()) game.Analytics().DesignEvent(failureEvent);
}

engine::Task<> loadGame::LoadGameData() {
    Announce(Connecting);
    game.Analytics().DesignEvent("OpenLoadData");
    co_await engine::RealTime(SavePickDelay);
    if (!co_await CheckDevice()) co_return;

    Announce(PickingSave);
    // The pick's task works on this object, so it has to live here until the await is over.
    SavePick pick(game);
    const auto recordStart = [this] {
        OpenGameDataAdd(game);
        ReportSaveLoaded(game);
    };
    // False covers a server that could not be read as well as an upload it refused; no download
    // begins without a record in place.
    if (!co_await pick.EncryptedLoad(recordStart)) co_return connectionErrorPanel.Show();
    saveIdeText.Set(game.Save().uId);

    switch (co_await dlManager.Run()) {
        case DownloadManager::Outcome::Ready: co_await GoToScene(); break;
        case DownloadManager::Outcome::Outdated:
            Announce(VersionRefused);
            updatePanel.Show();
            break;
        case DownloadManager::Outcome::Failed: connectionErrorPanel.Show(); break;
    }
}

engine::Task<bool> loadGame::CheckDevice() {
    SupabaseManager& supabase = game.Supabase();
    if (co_await supabase.SignedIn()) co_return true;
    Announce(SignInFailed);
    // The ban is looked at only after the sign-in has failed. No save is picked at this point, so
    // the label shows the device's id in place of the save's.
    if (supabase.banState) {
        Log("Your Account is Ban ");
        saveIdeText.Set(game.Device().GetDeviceId());
        banPanel.Show();
    } else {
        Log("The backend sign-in failed, so the game scene is not loaded");
        connectionErrorPanel.Show();
    }
    co_return false;
}

engine::Task<> loadGame::GoToScene() {
    // Ready alone does not open the game: without versionState the player gets the update panel,
    // as with Outdated.
    if (!dlManager.versionState) {
        Announce(VersionRefused);
        game.Analytics().DesignEvent("ErrorGameComplete");
        Log("Get Version Error");
        co_return updatePanel.Show();
    }
    game.Analytics().DesignEvent("OpenGameComplete");
    Log("Loader Game");
    co_await SceneLoad();
}

engine::Task<> loadGame::SceneLoad() {
    const Analytics& analytics = game.Analytics();
    analytics.DesignEvent("OpenSceneLoadCall");
    Log("Scene Load Call");
    Announce(Entering);
    // CheckBuildData takes the same zero as one of its signs of a player who has not begun.
    if (game.Save().CurrentSpineCount == 0) analytics.DesignEvent("LoadGameStart");
    analytics.DesignEvent("funnel_03_LoadSceneNext");
    analytics.Event("funnel_03_LoadSceneNext");
    // Awaited, so the scene changes only after the fade. A quarter of the way through, at 100 ms
    // of 400, the volume is 0.75.
    co_await engine::Tween(MusicFade, engine::Ease::Linear, [this](float progress) { SetMusicVolume(1 - progress); });
    runtime.LoadScene(MainScene);
}

void loadGame::Announce(LoaderStep step) {
    loadingText.Set(game.Localize().SetupText(step.tag));
    loaderSlider.Set(step.progress);
}

void loadGame::SetMusicVolume(float volume) const {
    // Any value of "pMusicState" other than 0 keeps the loader silent, and the fade then changes
    // nothing but still takes its time.
    if (runtime.prefs.GetInt("pMusicState") == 0) runtime.ports.audio->Loop(BackMusic, volume);
}

void loadGame::RepeatSet() {
    StartGame();
    // Sent for each press of retry, even if StartGame dropped the call.
    game.Analytics().DesignEvent("errorConnectionSet");
}

void loadGame::UpdateVersion() const {
    runtime.ports.device->OpenLink(UpdatePage(game.Settings(), runtime.prefs.GetInt("pStore")));
}

void loadGame::QuitApp() {
    game.Analytics().DesignEvent("QuitApp");
    runtime.Quit();
}

}  // namespace game
