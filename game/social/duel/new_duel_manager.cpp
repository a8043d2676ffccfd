#include "game/social/duel/new_duel_manager.h"

#include <limits>

#include "engine/random.h"
#include "game/core/backend/backend_client.h"
#include "game/core/game.h"
#include "game/slot/rewards.h"
#include "game/social/duel/duel_records.h"
#include "game/social/duel/duel_view.h"
#include "game/startup/config_save_data.h"
#include "game/store/cards/chest_manager.h"

namespace game {
namespace {

constexpr int firstDuelVillage = 8;
constexpr int finalReadAttempts = 5;

constexpr auto retryDelay = 10s;
constexpr auto finalReadDelay = 2s;
constexpr auto refreshPeriod = 60s;
constexpr auto nextDuelNoticeDelay = 30s;
constexpr auto nextDuelDelay = 150s;

constexpr const char* startLetterKind = "duelStart";
constexpr const char* scoreLetterKind = "duelScore";
constexpr const char* judgementLetterKind = "duelJudgement";

/// The outcome as the server keeps it.
std::string_view OutcomeName(DuelOutcome outcome) {
    switch (outcome) {
        case DuelOutcome::Win: return "win";
        case DuelOutcome::NotWin: return "notWin";
        case DuelOutcome::Lose: return "lose";
        default: return "draw";
    }
}

/// The server's answer to a judgement.
struct Judgement {
    RECORD(Judgement,
        Field(int64_t, duel_id),
        Field(std::string, outcome),
        /// Whether this request judged the duel: only then does it pay.
        Field(bool, judged))
};

/// Points of one duel go one after another; a duel's final read waits for them.
std::string ScoreLane(int64_t duelId) {
    return fmt::format("duel:{}", duelId);
}

std::string_view FunnelStep(DuelOutcome outcome) {
    switch (outcome) {
        case DuelOutcome::Win: return "funnel_Duel_Win";
        case DuelOutcome::NotWin: return "funnel_Duel_NotWin";
        case DuelOutcome::Lose: return "funnel_Duel_Lose";
        default: return "funnel_Duel_Draw";
    }
}

}  // namespace

NewDuelManager::NewDuelManager(slotManager& hub)
    : Manager(hub, "NewDuelManager"),
      view(Get<DuelView>()),
      starts(hub.game.Outbox().Read(startLetterKind, std::bind_front(&NewDuelManager::TakeStart, this))),
      points(hub.game.Outbox().Read(scoreLetterKind, std::bind_front(&NewDuelManager::TakeScore, this))) {
    view.duelPanel.onShown = [this] { Start(GetDuelScores()); };
}

void NewDuelManager::AwakeProcess() {
    if (std::exchange(callAwake, true)) return;
    if (Save().VillageNumber < firstDuelVillage) return ReadJudgements();
    duelState = DuelState::Searching;
    ResumeWithDelay();
}

void NewDuelManager::OpenPanel() {
    if (view.HasDuel()) return view.duelPanel.Show();
    MessageSet(duelState == DuelState::Closed ? Localize().Format("duelLocked", firstDuelVillage + 1)
                                              : Text("duelSearching"));
}

void NewDuelManager::CountStrike(hooks::Strike strike) {
    const bool attack = strike == hooks::Strike::Attack || strike == hooks::Strike::BlockedAttack;
    duelScore = attack ? DuelAttackPoints : DuelRaidPoints;
}

std::optional<hooks::FlyIn> NewDuelManager::PassScore(int bet) {
    if (duelState != DuelState::Running || duelScore <= 0) {
        Log(" Duel Game Not Available ");
        return std::nullopt;
    }
    Log(" Duel Game Available ");
    const int points = Narrow<int>(int64_t{std::exchange(duelScore, 0)} * bet);
    UpdateDuelScore(points);
    return hooks::FlyIn{points, "duel/swords", view.IconPath()};
}

void NewDuelManager::ReadJudgements() {
    // What a judgement pays counts for the tasks and the missions, which run once the scene knows the server's clock:
    // the judgements of an earlier run, or of the account's ledger, are paid as the duel resumes, where it would
    // judge its duel.
    if (!readingJudgements) {
        readingJudgements = true;
        judgements =
            slManager.game.Outbox().Read(judgementLetterKind, std::bind_front(&NewDuelManager::TakeJudgement, this));
    }
}

engine::Task<> NewDuelManager::GetLatestDuelV2() {
    ReadJudgements();
    try {
        const auto duels = co_await Client().Rpc<DuelAnswer<DuelDataV2>>(
            "duel_get_last_v2", {{"p_player_id", Save().uId}, {"p_current_time", Now().ToString()}});
        if (!duels) Analytics().SupabaseEvent("funnel_Duel_Get_Error");
        if (duels && !duels->empty() && duels->front().duel_id >= 1) {
            const DuelDataV2 latest = duels->front();
            if (latest.is_active) co_return SetupActiveDuel(latest);
            // A judgement that this save lost with its file is in the account's ledger: it is paid from there, and
            // the duel is not judged again.
            if (Save().duelLat < latest.duel_id) co_await slManager.game.Outbox().CatchUp();
            co_return HandleEndedDuel(latest);
        }
    } catch (const std::exception& error) {
        Log("Error getting the latest duel: {}", error.what());
        Analytics().SupabaseEvent("funnel_Duel_Data_Deserialize_Error");
    }
    StartDuelV2();
}

void NewDuelManager::SetupActiveDuel(const DuelDataV2& duel) {
    duelId = duel.duel_id;
    duelState = DuelState::Running;
    view.ShowDuel(duel);
    view.ShowRunning(MireUtility::StrToDateTime(duel.start_time).AddMinutes(Config().duelTimeLength), [this] {
        following.Cancel();
        Start(GetDuelScoresEnd());
    });
    following = Start(FollowScores());
    if (std::exchange(queued, false)) view.AnnounceStart();
}

void NewDuelManager::HandleEndedDuel(const DuelDataV2& duel) {
    if (Save().duelLat >= duel.duel_id || JudgementWaits(duel.duel_id)) return StartDuelWithDelay();
    duelId = duel.duel_id;
    view.ShowDuel(duel);
    Start(GetDuelScoresEnd());
}

void NewDuelManager::StartDuelV2() {
    // The server may have begun the duel although its answer was lost: only the same request, sent again, can tell.
    if (!startLetter.empty()) return Log("A duel start is on its way");
    startLetter = slManager.game.Outbox().Post(startLetterKind, startLetterKind, "/function/duel_starter_v2",
                                               {{"p_player", Save().uId},
                                                {"p_player_info", DuelistInfo(Save())},
                                                {"p_start_time", Now().ToString()},
                                                {"p_end_time", Now().AddMinutes(Config().duelTimeLength).ToString()}});
}

void NewDuelManager::TakeStart(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    // A start of an earlier run: the duel it began, if any, is the latest one, which the resume finds.
    if (letter.Id != startLetter) return Log("An earlier duel start was answered");
    startLetter.clear();
    try {
        if (!answer.Ok()) throw *answer.refusal;
        const auto results = FromJson<std::vector<DuelCreationResult>>(answer.body);
        if (!results.empty()) HandleStart(results.front());
    } catch (const std::exception& error) {
        Log("Error starting a duel: {}", error.what());
        Analytics().SupabaseEvent("funnel_Duel_Start_Error");
    }
}

void NewDuelManager::HandleStart(const DuelCreationResult& result) {
    queued = true;
    if (result.status == "SUCCESS") {
        HandleSuccessfulDuel(result);
    } else if (result.status == "PLAYER_HAS_ACTIVE_DUEL") {
        Log("Player has active duel: {}", result.existing_duel_id.value_or(0));
        ResumeWithDelay();
    } else if (result.status == "OPPONENT_HAS_ACTIVE_DUEL" || result.status == "NO_OPPONENT_FOUND") {
        Log("No duel yet: {}", result.status);
        StartDuelWithDelay();
    } else {
        Log("Unknown status: {}", result.status);
    }
}

void NewDuelManager::HandleSuccessfulDuel(const DuelCreationResult& result) {
    if (!result.duel_id) return Log("The new duel has no id");
    SetupActiveDuel({.duel_id = *result.duel_id,
                     .player1_id = result.player1,
                     .player1_info = result.player1_info,
                     .player2_id = result.player2,
                     .player2_info = result.player2_info,
                     .start_time = result.start_time});
    Analytics().SupabaseEvent("funnel_Duel_New");
}

void NewDuelManager::StartDuelWithDelay() {
    After(retryDelay, [this] { StartDuelV2(); });
}

void NewDuelManager::ResumeWithDelay() {
    After(retryDelay, [this] { Start(GetLatestDuelV2()); });
}

void NewDuelManager::UpdateDuelScore(int newScore) {
    // Sent again under its id until answered, so points whose answer was lost count once, and are not lost either.
    slManager.game.Outbox().Post(scoreLetterKind, ScoreLane(duelId), "/function/duel_update_score_v2",
                                 {{"p_duel_id", duelId},
                                  {"p_player_id", Save().uId},
                                  {"p_new_score", newScore},
                                  {"p_last_updated", Now().ToString()}});
}

void NewDuelManager::TakeScore(const Outbox::Letter&, const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("Error updating duel score: {}", answer.refusal->what());
    const auto results = FromJson<std::vector<DuelScoreUpdateResult>>(answer.body);
    // Points of an earlier duel that arrive late change nothing that is shown.
    if (results.empty() || results.front().duel_id != duelId) return;
    const DuelScoreUpdateResult& totals = results.front();
    view.ShowScores({totals.score, totals.try_count}, {totals.opponent_score, totals.opponent_try_count});
}

engine::Task<> NewDuelManager::PointsDelivered() {
    const std::string lane = ScoreLane(duelId);
    for (const Outbox::Letter& letter : slManager.game.Outbox().Waiting()) {
        if (letter.Lane == lane) co_await slManager.game.Outbox().Settled(letter.Id);
    }
}

engine::Task<DuelScoresResult> NewDuelManager::ReadScores() {
    const auto results = co_await Client().Rpc<std::vector<DuelScoresResult>>(
        "duel_get_scores", {{"p_duel_id", duelId}, {"p_player_id", Save().uId}});
    if (results.empty()) throw std::runtime_error("the duel has no scores");
    const DuelScoresResult& scores = results.front();
    view.ShowScores({scores.player_score, scores.player_try_count}, {scores.opponent_score, scores.opponent_try_count});
    co_return scores;
}

engine::Task<> NewDuelManager::GetDuelScores() {
    if (duelState != DuelState::Running) co_return;
    try {
        co_await ReadScores();
    } catch (const std::exception& error) {
        Log("Error getting duel scores: {}", error.what());
        Analytics().SupabaseEvent("funnel_Duel_Get_Scores_Error");
    }
}

engine::Task<> NewDuelManager::FollowScores() {
    // The bar is always in view, and the opponent scores while the player does not.
    for (;;) {
        co_await engine::RealTime(refreshPeriod);
        co_await GetDuelScores();
    }
}

engine::Task<> NewDuelManager::GetDuelScoresEnd() {
    // Points sent before the end count, also those whose first answer was lost: judge only once they are answered.
    co_await PointsDelivered();
    for (int attempt = 1; attempt <= finalReadAttempts; ++attempt) {
        if (attempt > 1) co_await engine::RealTime(finalReadDelay);
        try {
            const DuelScoresResult scores = co_await ReadScores();
            Start(CheckDuelWinner({scores.player_score, scores.player_try_count},
                                  {scores.opponent_score, scores.opponent_try_count}));
            co_return;
        } catch (const std::exception& error) {
            Log("Final duel scores, attempt {}: {}", attempt, error.what());
        }
    }
    // The next start of the game finds the duel unjudged.
    Analytics().SupabaseEvent("funnel_Duel_Get_Scores_Error");
}

engine::Task<> NewDuelManager::CheckDuelWinner(DuelTally own, DuelTally opponent) {
    const DuelOutcome outcome = JudgeDuel(own, opponent, Config().duelUnlockActCount);
    duelState = DuelState::Judged;
    view.ShowOutcome(outcome);
    // The prize and the mark go into the save, and the save into its file, before anything is shown of the prize: a
    // player who quits during the pop-up has it all, and is never paid again. The chest is shown after the pop-up.
    {
        const auto chestAfterPopUp = Get<ChestManager>().Postpone();
        try {
            Settle(outcome);
        } catch (const std::exception& error) {
            Log("Error settling the duel: {}", error.what());
            Analytics().SupabaseEvent("funnel_Check_Duel_Winner_Error");
        }
        if (outcome == DuelOutcome::Win) {
            co_await engine::RealTime(DuelView::winShown);
            view.ShowWin();
            co_await engine::RealTime(DuelView::tokensShown);
            view.ShowTokens(Config().duelRewardToken);
            co_await engine::RealTime(DuelView::chestShown);
        }
    }

    co_await engine::RealTime(nextDuelNoticeDelay);
    MessageSet(Text("nextDuelDes1"));
    if (outcome == DuelOutcome::Win) Analytics().SupabaseEvent("funnel_Duel_Win_GetReward");
    co_await engine::RealTime(nextDuelDelay);
    StartDuelV2();
}

void NewDuelManager::Settle(DuelOutcome outcome) {
    // The mark goes into the save with the letter, and what the judgement pays with its answer: the server keeps one
    // judgement of the duel for the account, and the ledger keeps it with the cards that its chest deals, so that a
    // save that takes it in after its file was lost pays the same prize, once, and never judges the duel again.
    const int64_t before = std::exchange(Save().duelLat, duelId);
    Analytics().SupabaseEvent(FunnelStep(outcome));
    Json note{{"duel", duelId}, {"before", before}, {"outcome", OutcomeName(outcome)}};
    if (outcome == DuelOutcome::Win) {
        note.Set("tokens", Config().duelRewardToken);
        note.Set("chest", Config().duelRewardChestType);
        engine::Random draws = ChestDraws();
        note.Set("cards", Get<ChestManager>().DrawCards(Config().duelRewardChestType, draws));
    }
    slManager.game.Outbox().Post(
        judgementLetterKind, judgementLetterKind, "/function/duel_judge",
        {{"p_duel_id", duelId}, {"p_player_id", Save().uId}, {"p_outcome", OutcomeName(outcome)}}, note);
}

void NewDuelManager::TakeJudgement(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    const int64_t duel = letter.Note["duel"].As<int64_t>();
    if (!answer.Ok()) {
        // Not recorded: the next start judges the duel again.
        Log("Error judging the duel: {}", answer.refusal->what());
        Analytics().SupabaseEvent("funnel_Check_Duel_Winner_Error");
        if (Save().duelLat == duel) Save().duelLat = letter.Note["before"].As<int64_t>();
        return;
    }
    Save().duelLat = std::max(Save().duelLat, duel);
    const auto results = FromJson<std::vector<Judgement>>(answer.body);
    // Judged before, by a request that the ledger keeps: that one pays, wherever it is taken in.
    if (results.empty() || !results.front().judged) return Log("The duel {} was judged before", duel);
    AddTask(TaskItemType::Duel);
    if (letter.Note["outcome"].As<std::string>() != OutcomeName(DuelOutcome::Win)) return;
    Increase(Save().duelWin);
    AddMissionScore(MissionType::Duel, 1);
    Get<Rewards>().Grant(Reward{RewardKind::Token, letter.Note["tokens"].As<int64_t>()});
    Get<ChestManager>().ChestSetup(letter.Note["chest"].As<ChestType>(), letter.Note["cards"].As<std::vector<int>>());
}

engine::Random NewDuelManager::ChestDraws() {
    MainSaveData& save = Save();
    // A save made before it had the seed draws it now, from a copy of the game's draws, so that the reels and all that
    // is drawn later come out as they would without it.
    if (save.DuelChestSeed == 0) {
        engine::Random copy = Random();
        save.DuelChestSeed = copy.Range64(1, std::numeric_limits<int64_t>::max());
    }
    return engine::Random(static_cast<uint64_t>(save.DuelChestSeed) ^
                          static_cast<uint64_t>(duelId) * 0x9e3779b97f4a7c15);
}

bool NewDuelManager::JudgementWaits(int64_t duel) const {
    return std::ranges::any_of(slManager.game.Outbox().Waiting(), [duel](const Outbox::Letter& letter) {
        return letter.Kind == judgementLetterKind && letter.Note["duel"].As<int64_t>() == duel;
    });
}

}  // namespace game
