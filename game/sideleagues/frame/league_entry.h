#pragma once

#include "game/sideleagues/frame/frame_part.h"
#include "game/slot/countdown.h"

namespace game {

/// The league's front page, and the two ways in: free every few hours, or for tokens.
class LeagueEntry : FramePart {
public:
    using FramePart::FramePart;

    /// Makes the front page offer what the league's phase and the player's free time allow.
    void Refresh();

    ui::Dialog promotePanel{owner, "promotePanel", "sideleagues/Promote"};
    /// Points a player who is new to the season at the entry.
    ui::Panel helpTouch{promotePanel, "helpTouch"};

private:
    void OpenGameFree();
    void OpenGameToken();
    bool Admitted();
    DateTime FreeTime() const;
    void OpenLeaderBoard();
    void OpenHelp();

    ui::Panel freeButtonBox{promotePanel, "freeButtonBox"};
    ui::Button freeButton{freeButtonBox, "freeButton", [this] { OpenGameFree(); }};
    ui::Label timeWaitText{freeButtonBox, "timeWaitText"};
    ui::Panel tokenButtonBox{promotePanel, "tokenButtonBox"};
    ui::Button tokenButton{tokenButtonBox, "tokenButton", [this] { OpenGameToken(); }};
    ui::Label tokenEnterText{tokenButtonBox, "tokenEnterText"};
    Countdown nextTimeFreeText{owner, tokenButtonBox, "nextTimeFreeText"};
    ui::Button leaderBoardButtonPromote{promotePanel, "leaderBoardButtonPromote", [this] { OpenLeaderBoard(); }};
    ui::Button helpButtonPromote{promotePanel, "helpButtonPromote", [this] { OpenHelp(); }};
};

}  // namespace game
