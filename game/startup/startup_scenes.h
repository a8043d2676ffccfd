#pragma once

#include "game/startup/scene_names.h"

namespace game {

class Game;

/// Defines the boot scene and the loader scene, whose end loads the main scene. The host defines that one, and adds
/// the ConfigDataManager to `runtime.kept`.
void DefineStartupScenes(Game& game);

/// Starts the game anew when the frame ends, with none of the objects that outlive a scene.
void ReloadGameFromStart(Game& game);

/// Forgets the sign-in token and all stored settings, and then does the same.
void ResetAndReboot(Game& game);

}  // namespace game
