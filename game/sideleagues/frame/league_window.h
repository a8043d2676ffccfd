#pragma once

#include "game/leagues/league_season.h"
#include "game/leagues/prizes/prize_podium.h"
#include "game/sideleagues/frame/frame_part.h"
#include "game/sideleagues/side_rules.h"
#include "game/slot/countdown.h"

namespace game {

/// A side league's season against the clock: its icon, its countdown, and what the time left allows.
class LeagueWindow : FramePart {
public:
    LeagueWindow(SideLeagueFrame& frame, ui::Panel& promotePanel);

    /// Reads the season of that row. Throws for one that is missing or malformed.
    void Load(int bucketId);
    /// Shows the league, and follows it from here to its end.
    void Open();

    const LeagueSeason& Season() const { return season; }
    const BuyRules& Rules() const { return rules; }
    bool Running() const { return state == LeagueState::Running; }
    bool Ended() const { return state == LeagueState::Ended; }
    /// Previous winners and limited players may play and buy, but do not score.
    bool Barred() const;
    bool MayBuy(int rank) const;

private:
    void FollowClock();
    void RaiseGameNumber();
    void ShowState();
    void Tick(TimeSpan left);
    void SetupCondition(TimeSpan left);
    void RemindOfStart() const;
    void End();

    LeagueSeason season;
    /// None while the league is off.
    std::optional<LeagueState> state;
    BuyRules rules;
    int buyCondition = 0;

    ui::Panel& promotePanel;
    ui::Screen icon;
    ui::Button iconButton{icon, "iconButton"};
    ui::Label iconTimerText{icon, "iconTimerText"};
    ui::Panel notifyObject{icon, "notifyObject"};
    Countdown timerText{owner, owner, "timerText"};
    ui::Label leagueBuyConditionText{owner, "leagueBuyConditionText"};
    ui::Panel startTimeTileBox{promotePanel, "startTimeTileBox"};
    ui::Panel endTimeBox{promotePanel, "endTimeBox"};
    ui::Label bucketIdText{promotePanel, "bucketIdText"};
    ui::Label limitedText{promotePanel, "limitedText"};
    PrizePodium podium{promotePanel, "podium"};
};

}  // namespace game
