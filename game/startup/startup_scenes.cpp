#include "game/startup/startup_scenes.h"

#include "engine/runtime.h"
#include "game/core/game.h"
#include "game/core/scrambled_files.h"
#include "game/startup/game_start.h"
#include "game/startup/load_game.h"

namespace game {

void DefineStartupScenes(Game& game) {
    game.runtime.DefineScene(BootScene, [&game](engine::Scene& scene) { scene.Add<GameStart>(scene, game); });
    game.runtime.DefineScene(LoaderScene, [&game](engine::Scene& scene) { scene.Add<loadGame>(scene, game); });
}

void ReloadGameFromStart(Game& game) {
    game.runtime.LoadScene(BootScene, [&game] { game.Renew(); });
}

// By way of the boot scene: the version, the store channel and the language are among the settings that go.
void ResetAndReboot(Game& game) {
    game.Files().Delete("Login.dat");
    game.runtime.prefs.DeleteAll();
    ReloadGameFromStart(game);
}

}  // namespace game
