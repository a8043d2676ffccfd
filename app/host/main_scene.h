#pragma once

namespace engine {
class Scene;
}
namespace game {
class Game;
}

namespace app {

/// Makes the managers of the main scene, and fills the hooks through which they reach each other.
void AssembleMainScene(engine::Scene& scene, game::Game& game);

}  // namespace app
