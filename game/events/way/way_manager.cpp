#include "game/events/way/way_manager.h"

#include "game/core/backend/main_leader_board_manager.h"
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
constexpr int IconOrder = 5;

}  // namespace

WayManager::WayManager(slotManager& hub)
    : Manager(hub, "WayManager"), icon(*this, "icon", "events/way/Icon", Get<MainPages>().eventIcons, IconOrder) {
    iconButton.onClick = [this] {
        if (Get<MainPages>().Free()) Open();
    };
    timerText.inDays = true;
    leaderBoardPanel.board.decorate = [this](LeagueLeadItem& row) {
        if (ticket.Covers(row.Who().rank)) row.ShowTicket();
        endPrize.Decorate(row);
    };
    leaderBoardPanel.onShown = [this] { Start(leaderBoardPanel.board.Load(season.leaderBoardId)); };
}

void WayManager::AwakeProcess() {
    if (Save().VillageNumber >= FirstVillage && !std::exchange(checkerFirst, true)) Start(SetUp());
}

std::optional<LeagueSeason> WayManager::ReadSeason() const {
    try {
        return LeagueSeason::Read(*this, Prefs().GetInt("pWayLeagueBucketId"), "topWay-");
    } catch (const std::exception& error) {
        Log(" Way League Error Get Bucket :  {}", error.what());
        return std::nullopt;
    }
}

void WayManager::AddWayScore(int64_t score) {
    Increase(Save().WayScore, score);
    Increase(Save().WayScoreDay, score);
    Get<WayTrack>().Advance();
    if (!season.winnerPreviousState && !sending.Running()) sending = Start(SendScore());
}

void WayManager::Open() {
    if (!icon.Shown()) {
        MessageSet(Text(Save().VillageNumber < FirstVillage ? "wayLocked" : "wayMissionClosed"));
        return;
    }
    ui::Dialog* panel = &promotePanel;
    if (wayState) panel = &Get<WayTrack>().wayPanel;
    if (season.StateAt(Now()) == LeagueState::Ended) panel = &leaderBoardPanel;
    // From another dialog, such as the list of leagues, the pages are not free.
    if (!Get<MainPages>().OpenIcon(*panel)) panel->Show();
}

void WayManager::GetLeagueLeaderBoard() {
    leaderBoardPanel.Show();
}

engine::Task<> WayManager::SetUp() {
    co_await engine::RealTime(1s);
    const std::optional<LeagueSeason> configured = ReadSeason();
    if (!configured) co_return;
    season = *configured;
    ticket = LotteryTicketData::Read(Prefs().GetString("pGoldenTicketData"), Localize().LanguageType());
    endPrize.SetSeason(season);
    ShowTerms();
    SendLeaguePanelItem();
    if (season.StateAt(Now()) == LeagueState::Ended) Save().GoldenPurchase = 0;
    FollowWindow();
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

void WayManager::FollowWindow() {
    switch (season.StateAt(Now())) {
        case LeagueState::NotStarted: return Announce();
        case LeagueState::Running: Start(WayStartProcess()); return;
        case LeagueState::Ended: return End();
    }
}

void WayManager::Announce() {
    ShowIcon("coming", season.startTime);
    if (season.prizes.IsMoney()) Get<ActivePanelManager>().AddPanel(promotePanel);
    if (season.startTime - Now() < 24h) Get<Notifier>().SendNotificationLeagueStart(season.startTime, " مسیر طلایی ");
}

engine::Task<> WayManager::WayStartProcess() {
    EnterSeason(Save(), season.leagueNumber);
    co_await Get<WayTrack>().Load();
    co_await Get<WayMissions>().GetMissionBucket();

    wayState = true;
    Get<WayMissions>().BeginDay();
    Get<WayTrack>().ShowSeason(season, ticket);
    Get<GoldenPass>().OfferAtStart();
    ShowIcon("running", season.endTime);
}

void WayManager::End() {
    wayState = false;
    Get<WayMissions>().Stop();
    Get<GoldenPass>().Withdraw();
    Get<WayTrack>().wayPanel.Hide();
    notification.Hide();
    promotePanel.Hide();
    ShowIcon("ended", std::nullopt);
    lottery.LotteryCall(season.leaderBoardId, ticket, season.leagueNumber);
    // A board that is open still shows the standings from before the end, without the claim.
    if (leaderBoardPanel.Shown()) leaderBoardPanel.onShown();
}

void WayManager::ShowIcon(std::string state, std::optional<DateTime> until) {
    if (until) {
        timerText.RunUntil(*until, [this] { FollowWindow(); });
    } else {
        timerText.Set(Text("leaguePanelRewTitle6"));
    }
    promotePanel.SetState(state);
    iconButton.SetState(std::move(state));
    icon.Show();
}

engine::Task<> WayManager::SendScore() {
    // The board keeps whichever total arrives last, so they are sent one at a time.
    const auto total = [this] { return WayScoreTotalProcess(Save(), Get<WayTrack>().Steps()); };
    int64_t score = 0;
    do {
        score = total();
        const auto outcome =
            co_await Get<MainLeaderBoardManager>().SubmitScore(season.leaderBoardId, score, ScoreMethod::Last);
        if (outcome != SubmitOutcome::Accepted) Log("Way LeaderBoard Send Score Error : {} was not confirmed", score);
    } while (wayState && score != total());
}

}  // namespace game
