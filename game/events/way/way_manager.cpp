/*
 * Takes the season from its configuration to its end. The first AwakeProcess in an unlocked
 * village starts SetUp, which fills the panels and lets the icon follow the season's window; the
 * icon reports phases back to EnterPhase. A running phase loads the track and the missions before
 * wayState opens the season to mission progress. From then on AddWayScore puts score into the
 * save, moves the track and submits the total.
 */
#include "game/events/way/way_manager.h"

#include "game/core/config/event_config.h"
#include "game/events/way/golden_pass.h"
#include "game/events/way/way_missions.h"
#include "game/events/way/way_track.h"
#include "game/leagues/league_panels_manager.h"
#include "game/slot/outside/notifier.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {
namespace {

constexpr int FirstVillage = 2;

}  // namespace

WayManager::WayManager(slotManager& hub) : Manager(hub, "WayManager") {
    icon.onOpen = [this] { Page().Show(); };
    // The season's timer words its days without the "and" of the other timers.
    icon.timerText.words = Countdown::Words::Days;
    icon.timerText.onTick = [this](TimeSpan) { timerText.Set(icon.timerText.Text()); };
    leaderBoardPanel.board.decorate = [this](LeagueLeadItem& row) {
        if (ticket.Covers(row.Who().rank)) row.ShowTicket();
        endPrize.Decorate(row);
    };
    leaderBoardPanel.onShown = [this] { Start(leaderBoardPanel.board.Load(season.leaderBoardId)); };
}

void WayManager::AwakeProcess() {
    // The village is tested first, so a call made too early leaves checkerFirst unset and a later
    // one can still start the set-up, which then starts once.
    if (Save().VillageNumber >= FirstVillage && !std::exchange(checkerFirst, true)) Start(SetUp());
}

bool WayManager::SettingUp() const {
    return Save().VillageNumber >= FirstVillage && !phaseKnown;
}

void WayManager::PhaseKnown() {
    // The flag has to turn before TakeWaiting runs: that calls AddProgress, which asks SettingUp
    // and would otherwise put the amounts straight back into the waiting list.
    if (std::exchange(phaseKnown, true)) return;
    Get<WayMissions>().TakeWaiting();
}

std::optional<LeagueSeason> WayManager::ReadSeason() const {
    try {
        return LeagueSeason::Read(*this, WayConfig::Read(Prefs()).bucket, "topWay-");
    } catch (const std::exception& error) {
        Log(" Way League Error Get Bucket :  {}", error.what());
        return std::nullopt;
    }
}

void WayManager::AddWayScore(int64_t score) {
    Increase(Save().WayScore, score);
    Increase(Save().WayScoreDay, score);
    Get<WayTrack>().Advance();
    // With winnerPreviousState the score still counts in the save and on the track; it is just not
    // sent to the board.
    if (season.winnerPreviousState) return;
    board.SendScore(season.leaderBoardId, WayScoreTotalProcess(Save(), Get<WayTrack>().Steps()));
}

void WayManager::Open() {
    if (!icon.Shown()) {
        MessageSet(Text(Save().VillageNumber < FirstVillage ? "wayLocked" : "wayMissionClosed"));
        return;
    }
    // From another dialog, such as the list of leagues, the pages are not free.
    if (!Get<MainPages>().OpenIcon(Page())) Page().Show();
}

ui::Dialog& WayManager::Page() {
    // The clock decides before wayState does, so the final board comes up even if End has yet to
    // run. While a running season is still loading, wayState is false and the promote panel shows.
    if (season.StateAt(Now()) == LeagueState::Ended) return leaderBoardPanel;
    return wayState ? Get<WayTrack>().wayPanel : promotePanel;
}

engine::Task<> WayManager::SetUp() {
    co_await engine::RealTime(1s);
    const std::optional<LeagueSeason> configured = ReadSeason();
    if (!configured) co_return PhaseKnown();
    season = *configured;
    ticket = LotteryTicketData::Read(WayConfig::Read(Prefs()).ticket, Localize().LanguageType());
    endPrize.SetSeason(season);
    ShowTerms();
    SendLeaguePanelItem();
    if (season.StateAt(Now()) == LeagueState::Ended) Save().GoldenPurchase = 0;
    icon.Follow({season.startTime, season.endTime}, [this](LeagueState state) { EnterPhase(state); });
}

void WayManager::ShowTerms() {
    podium.Set(Localize(), season.prizes);
    ticketBox.Set(*this, ticket);
    limitedText.Set(Text("leagueLimDes3"));
    limitedText.SetShown(season.winnerPreviousState);
    leaderBoardPanel.board.showsOwnRow = !season.winnerPreviousState;
    leaderBoardPanel.note.Set(season.winnerPreviousState ? limitedText.Text()
                                                         : Localize().Format("wayBoardNote", season.leagueNumber));
}

void WayManager::SendLeaguePanelItem() {
    Get<LeaguePanelsManager>().AddLeagueItem(
        {LeaguePanelsManager::LeagueType::GoldenLeague, season, [this] { Open(); }, "way/emblem", "orange"});
}

void WayManager::EnterPhase(LeagueState state) {
    promotePanel.SetState(icon.Appearance().state);
    switch (state) {
        case LeagueState::NotStarted: Announce(); return PhaseKnown();
        case LeagueState::Running: starting = Start(WayStartProcess()); return;
        case LeagueState::Ended: End(); return PhaseKnown();
    }
}

void WayManager::Announce() {
    if (season.prizes.IsMoney()) Get<ActivePanelManager>().AddPanel(promotePanel);
    if (season.startTime - Now() < 24h) Get<Notifier>().SendNotificationLeagueStart(season.startTime, " مسیر طلایی ");
}

engine::Task<> WayManager::WayStartProcess() {
    // Must come before Load, which passes levels and draws from the save: a new season would
    // otherwise start with the level and score of the last.
    EnterSeason(Save(), season.leagueNumber);
    co_await Get<WayTrack>().Load();
    co_await Get<WayMissions>().GetMissionBucket();

    // PhaseKnown comes last for two reasons: AddProgress drops the waiting amounts unless wayState
    // is set, and BeginDay may zero the mission counters that they are added to.
    wayState = true;
    Get<WayMissions>().BeginDay();
    Get<WayTrack>().ShowSeason(season, ticket);
    Get<GoldenPass>().OfferAtStart();
    PhaseKnown();
}

void WayManager::End() {
    // Cancelled first, so that a start still waiting for its rows cannot set wayState again after
    // the end.
    starting.Cancel();
    wayState = false;
    Get<WayMissions>().Stop();
    Get<GoldenPass>().Withdraw();
    Get<WayTrack>().wayPanel.Hide();
    promotePanel.Hide();
    lottery.LotteryCall(season.leaderBoardId, ticket, season.leagueNumber);
    // A board that is open still shows the standings from before the end, without the claim.
    if (leaderBoardPanel.Shown()) leaderBoardPanel.onShown();
}

}  // namespace game
