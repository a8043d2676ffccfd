#pragma once

#include <optional>

#include "game/sideleagues/frame/frame_part.h"

namespace game {

/// Starts the open game afresh for tokens. A league that allows this holds it as a member, and shows it with
/// `ResetButton {}`.
class PaidReset : FramePart {
public:
    /// `onPaid` counts the reset, after the new game has been laid out.
    PaidReset(SideLeagueFrame& frame, std::function<void()> onPaid) : FramePart(frame), onPaid(std::move(onPaid)) {}

    /// With a limit, a game in which that many moves were made can no longer be reset.
    void Configure(int price, std::optional<int> moveLimit);
    void CountMove() { ++rotCount; }
    int Moves() const { return rotCount; }
    /// For a new game.
    void ForgetMoves() { rotCount = 0; }

private:
    void OpenResetPanel();
    void ResetGame();

    std::function<void()> onPaid;
    int tokenReset = 0;
    std::optional<int> rotResetCount;
    int rotCount = 0;

    ui::Button resetButton{leaguePanel, "resetButton", [this] { OpenResetPanel(); }};
    ui::Dialog resetPanel{owner, "resetPanel", "sideleagues/Reset"};
    ui::Button resetGameButton{resetPanel, "resetGameButton", [this] { ResetGame(); }};
};

}  // namespace game
