#pragma once

#include "game/slot/boards/board_dialog.h"

namespace game {

/// The main top board, which ranks players by their stars. Beginners and veterans each have a board of their own.
class LeaderBoardManager : public Manager {
public:
    explicit LeaderBoardManager(slotManager& hub) : Manager(hub, "LeaderBoardManager") {}

    /// Sends the star total to the player's board, and shows that board.
    void LeaderBoardCall();

private:
    engine::Task<> GetLeaderBoard();

    BoardDialog leaderBoardPanel{*this, "leaderBoardPanel", {"leaderboard", "blue", "icon/trophy", "icon/star"}};
};

}  // namespace game
