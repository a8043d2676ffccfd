/*
 * Runs one slot league from its unlocking to the end of its season, with a profile that says which
 * config and save fields it uses. StartProcess leads once to SetUp, which reads the season, fills
 * the pages and hands over to FollowWindow, which moves leagueState along with the clock. During
 * play CountStrike leaves points in pendingPoints, and PassScore multiplies them by the bet,
 * checks them with Counts, adds them to the saved total and sends them to the board. CountStrike
 * therefore has to come before PassScore in a turn.
 */
#include "game/leagues/slot/slot_league.h"

#include "game/leagues/prizes/bank_card_form.h"
#include "game/slot/outside/notifier.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"

namespace game {
namespace {

using hooks::Strike;

/// The slot leagues' icons stand above all others.
constexpr int FirstIcon = -10;

struct StrikeLook {
    Strike strike;
    const char* picture;
    const char* tag;
};

constexpr StrikeLook StrikeLooks[] = {{Strike::Attack, "icon/attack", "leagueAttack"},
                                      {Strike::BlockedAttack, "icon/shield", "leagueAttackBlock"},
                                      {Strike::Raid, "icon/raid", "leagueRaid"},
                                      {Strike::GoodRaid, "icon/coin_pile", "leagueRaidGood"}};

}  // namespace

SlotLeague::SlotLeague(slotManager& hub, SlotLeagueProfile traits)
    : Manager(hub, traits.className),
      profile(std::move(traits)),
      leagueIcon(*this, "leagueIcon", "leagues/SlotLeagueIcon", Get<MainPages>().leagueIcons,
                 FirstIcon + static_cast<int>(profile.leagueType)) {
    emblem.Set(profile.emblem);
    emblem.SetState(profile.tint);
    timerText.words = Countdown::Words::DaysAndHours;
    bankButton.onClick = [this] { Get<BankDataPanel>().BankCardPanelOpen(); };
    // The name must be the one that SendScore puts in its Refusal, since it ties a refused score
    // to this league's error sum.
    refusals = Get<MainLeaderBoardManager>().CountRefusals(
        profile.className, [this](int64_t points) { Increase(Save().*profile.scoreErrorSum, points); });
}

// May be called again and again: it does nothing until the village is reached and the server clock
// has a reading, and startState then lets a single SetUp be scheduled.
void SlotLeague::StartProcess() {
    if (Save().VillageNumber < profile.village || !Get<ServerClock>().HasReading()) return;
    if (!std::exchange(startState, true)) After(profile.firstWait, [this] { SetUp(); });
}

// A bucket of 0 turns the league off. In that case, and when the season can't be read, it returns
// before the icon is shown and the league is added to the list.
void SlotLeague::SetUp() {
    const int bucketId = SlotLeagueConfig::Read(Prefs()).*profile.bucket;
    if (bucketId == 0) return Log(" {} Not Enable", profile.logName);
    try {
        season = LeagueSeason::Read(*this, bucketId, profile.boardPrefix);
    } catch (const std::exception& error) {
        return Log("{} Error :{}", profile.logName, error.what());
    }
    endPrize.SetSeason(season);
    board.showsOwnRow = !season.winnerPreviousState;
    ShowRules();
    // Needs the season read above, and sets the leagueState that the notification check below
    // relies on.
    FollowWindow();
    leagueIcon.Show();

    auto& allLeagues = Get<LeaguePanelsManager>();
    allLeagues.AddLeagueItem(
        {profile.leagueType, season, [this] { leaguePanelPromote.Show(); }, profile.emblem, profile.tint});
    if (leagueState == LeagueState::NotStarted && season.startTime - Now() < 24h) {
        Get<Notifier>().SendNotificationLeagueStart(season.startTime, allLeagues.LeagueName(profile.leagueType));
    }
}

void SlotLeague::ShowRules() {
    titleText.Set(fmt::format("{} {}", Text(profile.titleTag), season.leagueNumber));
    podium.Set(Localize(), season.prizes);
    limitedText.Set(Text("leagueLimDes3"));
    limitedText.SetShown(season.winnerPreviousState);
    bankButton.SetShown(profile.offersBankData && season.prizes.IsMoney());
    for (const StrikeLook& look : StrikeLooks) {
        PointTile& tile = actionPoints.Add();
        tile.icon.Set(look.picture);
        tile.name.Set(Text(look.tag));
        tile.actionPointText.Set(std::to_string(PointsOf(look.strike)));
    }
    // No hours a day leaves only the last day, and one hour is said in the singular.
    const int hours = capBox.DayHours();
    // The tag is put together from two choices: a league with a cap and one hour a day gets
    // miniLeagueRulesOneHour, one without a cap and with three hours gets plain leagueRules.
    const std::string rules = std::string(profile.cap ? "miniLeagueRules" : "leagueRules") + (hours <= 0   ? "LastDay"
                                                                                              : hours == 1 ? "OneHour"
                                                                                                           : "");
    // A league without a cap passes 0, because ActionCap would go through a null member pointer.
    rulesText.Set(Localize().Format(rules, hours, profile.cap ? ActionCap() : 0));
}

// Derives the state from the clock, then lets the countdown call it again at the next change, so a
// coming season starts and a running one ends with the game open. Once the season has ended, no
// further call is set up.
void SlotLeague::FollowWindow() {
    // Taken before leagueState is overwritten: it tells a season that ended while the game was
    // open from one that was over already, and the two get different titles.
    const bool wasRunning = Running();
    leagueState = season.StateAt(Now());
    boardButton.SetShown(leagueState != LeagueState::NotStarted);
    if (leagueState == LeagueState::Ended) {
        capBox.Stop();
        leagueIcon.SetState("ended");
        timeTitle.Set(Text(wasRunning ? "leagueSlotEnd1" : profile.endedTag));
        timerText.Hide();
        if (board.Visible()) ShowBoard();
        return;
    }
    if (Running()) BeginSeason();
    leagueIcon.SetState(Running() ? "running" : "coming");
    timeTitle.Set(Text(Running() ? "leaguePanelRewTitle5" : "leaguePanelRewTitle4"));
    timerText.RunUntil(season.NextChange(Now()), [this] { FollowWindow(); });
}

// Runs each time the season is found running, also after a restart. The day's timer is needed
// every time, so it starts before the early return; the counters are cleared once per season. With
// 6 saved and season 7 running they are reset and 7 is saved, and the next start finds 7 and keeps
// them.
void SlotLeague::BeginSeason() {
    capBox.DayProcess(season.endTime);
    MainSaveData& save = Save();
    if (save.*profile.lastNumber >= season.leagueNumber) return;
    save.*profile.lastNumber = season.leagueNumber;
    save.*profile.prize.lastRank = 0;
    save.*profile.score = 0;
    save.*profile.elixirUse = 0;
    for (const SlotLeagueProfile::Action& action : profile.actions) save.*action.counter = 0;
}

void SlotLeague::AddElixirUse(int64_t elixir) {
    if (Running() && capBox.HasTimeLeft()) Increase(Save().*profile.elixirUse, elixir);
}

void SlotLeague::CountStrike(Strike strike) {
    if (!Running()) return;
    Increase(Save().*profile.actions.at(static_cast<size_t>(strike)).counter);
    // Replaces what an earlier strike left, so PassScore pays for the latest one.
    pendingPoints = PointsOf(strike);
}

// Three points at a bet of 100 make a score of 300. A second call without a new strike finds 0
// points and returns before Counts can log a refusal.
std::optional<hooks::FlyIn> SlotLeague::PassScore(int bet) {
    // Refused points are dropped, or a later turn could pass them at another bet.
    const int64_t score = int64_t{std::exchange(pendingPoints, 0)} * bet;
    if (score <= 0 || !Counts(bet)) return std::nullopt;
    AddScore(score);
    return hooks::FlyIn{score, profile.emblem, iconButton.Path()};
}

// Call it only where profile.cap is set.
int SlotLeague::ActionCap() const {
    return MireUtility::StrToInt(SlotLeagueConfig::Read(Prefs()).*profile.cap);
}

// The strike picks an action, and the action's point picks an entry of the configured list. An
// entry beyond the list's end earns 0, so a short list is no error.
int SlotLeague::PointsOf(Strike strike) const {
    const std::vector<int> points = MireUtility::StrToIntList(SlotLeagueConfig::Read(Prefs()).*profile.points);
    const int index = profile.actions.at(static_cast<size_t>(strike)).point;
    return index < std::ssize(points) ? points[index] : 0;
}

// The order of the checks matters: the last day is tested before the hours and the cap, and so
// lifts both. With a cap of 50, a bet of 60 is refused on an ordinary day and counts on the last
// one.
bool SlotLeague::Counts(int bet) const {
    const auto refuse = [this](std::string_view reason) {
        Log("{} {}", profile.logName, reason);
        return false;
    };
    if (!Running() || season.winnerPreviousState) return refuse("Not Enable");
    if (capBox.IsEndDay()) return true;
    if (!capBox.HasTimeLeft()) return refuse("Cap Time");
    return !profile.cap || bet <= ActionCap() || refuse("Cap Mode");
}

void SlotLeague::AddScore(int64_t score) {
    // Raised before sending, because the "last" method sends the total. From 500, a score of 300
    // goes out as 300 by "sum" and as 800 by "last".
    Increase(Save().*profile.score, score);
    Start(SendScore(score));
}

engine::Task<> SlotLeague::SendScore(int64_t score) {
    const std::string method = SlotLeagueConfig::Read(Prefs()).*profile.method;
    // With another method nothing is sent, and the score stays in the save.
    if (method != "sum" && method != "last") co_return;
    const bool sum = method == "sum";
    // The Refusal carries this turn's score under both methods, so the error sum grows by the
    // refused points and not by the total.
    const SubmitOutcome outcome = co_await Get<MainLeaderBoardManager>().SubmitScore(
        season.leaderBoardId, sum ? score : Save().*profile.score, sum ? ScoreMethod::Sum : ScoreMethod::Last,
        MainLeaderBoardManager::Refusal{profile.className, score});
    if (outcome == SubmitOutcome::Accepted) co_return;
    // A score without an answer yet is sent again until it counts: only a refused one is lost to the board, and the
    // refusal is counted when it comes, whichever attempt gets it.
    Log("{} Send Score Error : {}", profile.logName, score);
    Get<ServerClock>().ShowConnectionError();
}

void SlotLeague::OpenFromIcon() {
    auto& pages = Get<MainPages>();
    if (leagueState == LeagueState::NotStarted) {
        pages.OpenIcon(leaguePanelPromote);
    } else if (pages.OpenIcon(leagueLeaderBoardPanel)) {
        Start(GetLeagueLeaderBoard());
    }
}

engine::Task<> SlotLeague::GetLeagueLeaderBoard() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    co_await board.Load(season.leaderBoardId);
    // The board stays open for a player who has a row, and where scoring is closed: out of season,
    // or when winnerPreviousState makes Counts refuse every bet.
    if (!Running() || board.Own() || season.winnerPreviousState) co_return;
    // Who has yet to score is shown how to.
    leagueLeaderBoardPanel.Hide();
    leaguePanelPromote.Show();
}

// Also called by FollowWindow when the season ends with the board open, to load it anew. Unlike
// GetLeagueLeaderBoard, it never turns back to the rules.
void SlotLeague::ShowBoard() {
    leaguePanelPromote.Hide();
    leagueLeaderBoardPanel.Show();
    Start(board.Load(season.leaderBoardId));
}

}  // namespace game
