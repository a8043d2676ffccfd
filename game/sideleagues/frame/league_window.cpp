#include "game/core/config/side_league_config.h"
#include "game/leagues/league_limited_manager.h"
#include "game/sideleagues/side_league_frame.h"
#include "game/slot/outside/notifier.h"
#include "game/slot/panels/main_pages.h"

namespace game {
namespace {

/// The side leagues' icons come after those of the slot leagues.
constexpr int firstIconOrder = 10;
constexpr auto soon = 24h;

BuyRules ReadBuyRules(const engine::Prefs& prefs) {
    const SideLeagueConfig config = SideLeagueConfig::Read(prefs);
    return {config.buyCondition, config.buyConditionTime, config.buyConditionMax, config.buyConditionLastMinute,
            config.buyConditionLastMinute2};
}

}  // namespace

LeagueWindow::LeagueWindow(SideLeagueFrame& frame, ui::Panel& promotePanel)
    : FramePart(frame),
      promotePanel(promotePanel),
      icon(frame, "icon", "sideleagues/Icon", frame.Get<MainPages>().leagueIcons,
           firstIconOrder + static_cast<int>(profile.wheelType)) {
    iconButton.onClick = [this] {
        if (owner.Get<MainPages>().Free()) this->frame.OpenPromotePanel();
    };
    timerText.words = Countdown::Words::DaysAndHours;
    timerText.onTick = [this](TimeSpan left) { Tick(left); };
}

void LeagueWindow::Load(int bucketId) {
    season = LeagueSeason::Read(owner, bucketId, "top" + profile.stem + "-");
    rules = ReadBuyRules(owner.Prefs());
    if (season.StateAt(owner.Now()) == LeagueState::Running) RaiseGameNumber();
}

void LeagueWindow::Open() {
    podium.Set(owner.Localize(), season.prizes);
    bucketIdText.Set(owner.Localize().Format("sideSeason", season.leagueNumber));
    if (const auto& limits = owner.Get<LeagueLimitedManager>(); limits.limitedStateSide) {
        limitedText.Set(limits.LimitText());
    } else if (season.winnerPreviousState) {
        limitedText.Set(owner.Text("leagueLimDes3"));
    }
    frame.boards.SetSeason(season);
    owner.Get<LeaguePanelsManager>().AddLeagueItem(
        {profile.leagueType, season, [this] { frame.OpenPromotePanel(); }, profile.look.emblem, profile.look.tint});
    FollowClock();
    icon.Show();
}

bool LeagueWindow::Barred() const {
    return season.winnerPreviousState || owner.Get<LeagueLimitedManager>().limitedStateSide;
}

bool LeagueWindow::MayBuy(int rank) const {
    return game::MayBuy(rules, buyCondition, rank, timerText.Left());
}

void LeagueWindow::FollowClock() {
    const bool wasRunning = Running();
    state = season.StateAt(owner.Now());
    ShowState();
    if (Ended()) {
        if (wasRunning) End();
        return;
    }
    if (Running()) {
        RaiseGameNumber();
    } else {
        RemindOfStart();
    }
    timerText.RunUntil(season.NextChange(owner.Now()), [this] { FollowClock(); });
    if (promotePanel.Shown()) frame.entry.Refresh();
}

void LeagueWindow::RaiseGameNumber() {
    int& gameNumber = owner.Save().*profile.fields.gameNumber;
    if (gameNumber >= season.leagueNumber) return;
    gameNumber = season.leagueNumber;
    frame.entry.helpTouch.Show();
    frame.OnNewSeason();
}

void LeagueWindow::ShowState() {
    const bool coming = state == LeagueState::NotStarted;
    iconButton.SetState(coming ? "waiting" : "");
    startTimeTileBox.SetShown(coming);
    endTimeBox.SetShown(Running());
    notifyObject.Hide();
    if (Ended()) iconTimerText.Set(owner.Text("sideEnded"));
}

void LeagueWindow::Tick(TimeSpan left) {
    iconTimerText.Set(timerText.Text());
    notifyObject.SetShown(left < soon);
    if (Running()) SetupCondition(left);
}

void LeagueWindow::SetupCondition(TimeSpan left) {
    const LeagueCondition condition = ConditionAt(rules, left, !season.prizes.IsMoney());
    buyCondition = condition.buyCondition;
    leagueBuyConditionText.Set(owner.Localize().Format("sideBuyRule", buyCondition, rules.leagueBuyConditionMin));
    frame.boards.liveButton.SetShown(condition.liveBoard);
    if (condition.lastMinutes) frame.booster.SwitchOff();
}

void LeagueWindow::RemindOfStart() const {
    if (season.startTime - owner.Now() >= soon) return;
    const std::string name = owner.Localize().IsPersian() ? profile.notificationName : " " + frame.Name() + " ";
    owner.Get<Notifier>().SendNotificationLeagueStart(season.startTime, name);
}

void LeagueWindow::End() {
    promotePanel.Hide();
    frame.CloseDirect();
    frame.boards.EndLeague();
}

}  // namespace game
