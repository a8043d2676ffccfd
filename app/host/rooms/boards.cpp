/*
 * Adds the leader board manager and makes the LeaderBoard destination call it.
 */
#include "app/host/rooms.h"
#include "game/slot/boards/leader_board_manager.h"

namespace app {

void AddBoards(const Assembly& assembly) {
    auto& stars = assembly.hub.Add<game::LeaderBoardManager>();
    assembly.destinations.Fill(Destination::LeaderBoard, [&] { stars.LeaderBoardCall(); });
}

}  // namespace app
