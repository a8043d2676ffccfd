#include "game/startup/startup_scenes.h"

#include "engine/runtime.h"
#include "game/core/game.h"
#include "game/startup/game_start.h"
#include "game/startup/load_game.h"

namespace game {

void DefineStartupScenes(Game& game) {
    game.runtime.DefineScene(BootScene, [&game](engine::Scene& scene) { scene.Add<GameStart>(scene, game); });
    game.runtime.DefineScene(LoaderScene, [&game](engine::Scene& scene) { scene.Add<loadGame>(scene, game); });
}

}  // namespace game
