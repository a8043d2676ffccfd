#pragma once

#include "game/slot/boards/board_view.h"

namespace game {

/// What tells one board's page from another's.
struct BoardLook {
    std::string titleTag = "leaderboard";
    /// A tint of the kit.
    std::string tint = "purple";
    std::string emblem = "icon/trophy";
    std::string scoreIcon = "icon/trophy";
};

/// A ready-made page around a board, for a feature that needs nothing else on it. Show it, and load its `board`.
class BoardDialog : public ui::Dialog {
public:
    BoardDialog(Manager& owner, std::string_view name, const BoardLook& style = {})
        : Dialog(owner, name, "slot/Board"), board(owner, {*this, Path()}, "board", style.scoreIcon) {
        scope = Path();
        SetState(style.tint);
        title.Set(owner.Text(style.titleTag));
        emblem.Set(style.emblem);
    }

    ui::Label title{{*this, Path()}, "title"};
    ui::Picture emblem{{*this, Path()}, "emblem"};
    /// A line or two beside the emblem.
    ui::Label note{{*this, Path()}, "note"};
    BoardView board;
};

/// The plain top 50 of `leaderBoardId`, without prizes, read each time that it is shown.
class WayLeaderBoardManager : public BoardDialog {
public:
    WayLeaderBoardManager(Manager& owner, std::string_view name, const BoardLook& style = {})
        : BoardDialog(owner, name, style) {
        onShown = [this] { GetLeadSupabase(); };
    }

    std::string leaderBoardId;

private:
    void GetLeadSupabase() { board.Start(board.Load(leaderBoardId)); }
};

}  // namespace game
