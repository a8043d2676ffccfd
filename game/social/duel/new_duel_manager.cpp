#include "game/social/duel/new_duel_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/slot/rewards.h"
#include "game/social/duel/duel_records.h"
#include "game/social/duel/duel_view.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

constexpr int firstDuelVillage = 8;
constexpr int finalReadAttempts = 5;

constexpr auto retryDelay = 10s;
constexpr auto finalReadDelay = 2s;
constexpr auto refreshPeriod = 60s;
constexpr auto nextDuelNoticeDelay = 30s;
constexpr auto nextDuelDelay = 150s;

std::string_view FunnelStep(DuelOutcome outcome) {
    switch (outcome) {
        case DuelOutcome::Win: return "funnel_Duel_Win";
        case DuelOutcome::NotWin: return "funnel_Duel_NotWin";
        case DuelOutcome::Lose: return "funnel_Duel_Lose";
        default: return "funnel_Duel_Draw";
    }
}

}  // namespace

NewDuelManager::NewDuelManager(slotManager& hub) : Manager(hub, "NewDuelManager"), view(Get<DuelView>()) {
    view.duelPanel.onShown = [this] { Start(GetDuelScores()); };
}

void NewDuelManager::AwakeProcess() {
    if (std::exchange(callAwake, true) || Save().VillageNumber < firstDuelVillage) return;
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
    Start(UpdateDuelScore(points));
    return hooks::FlyIn{points, "duel/swords", view.IconPath()};
}

engine::Task<> NewDuelManager::GetLatestDuelV2() {
    try {
        const auto duels = co_await Client().Rpc<DuelAnswer<DuelDataV2>>(
            "duel_get_last_v2", {{"p_player_id", Save().uId}, {"p_current_time", Now().ToString()}});
        if (!duels) Analytics().SupabaseEvent("funnel_Duel_Get_Error");
        if (duels && !duels->empty() && duels->front().duel_id >= 1) {
            const DuelDataV2& latest = duels->front();
            co_return latest.is_active ? SetupActiveDuel(latest) : HandleEndedDuel(latest);
        }
    } catch (const std::exception& error) {
        Log("Error getting the latest duel: {}", error.what());
        Analytics().SupabaseEvent("funnel_Duel_Data_Deserialize_Error");
    }
    co_await StartDuelV2();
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
    if (Save().duelLat >= duel.duel_id) return StartDuelWithDelay();
    duelId = duel.duel_id;
    view.ShowDuel(duel);
    Start(GetDuelScoresEnd());
}

engine::Task<> NewDuelManager::StartDuelV2() {
    try {
        const auto results = co_await Client().Rpc<std::vector<DuelCreationResult>>(
            "duel_starter_v2", {{"p_player", Save().uId},
                                {"p_player_info", DuelistInfo(Save())},
                                {"p_start_time", Now().ToString()},
                                {"p_end_time", Now().AddMinutes(Config().duelTimeLength).ToString()}});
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
    After(retryDelay, [this] { Start(StartDuelV2()); });
}

void NewDuelManager::ResumeWithDelay() {
    After(retryDelay, [this] { Start(GetLatestDuelV2()); });
}

engine::Task<> NewDuelManager::UpdateDuelScore(int newScore) {
    try {
        // Never repeated: points whose answer was lost may have been counted.
        const auto results = co_await Client().Rpc<std::vector<DuelScoreUpdateResult>>(
            "duel_update_score_v2", {{"p_duel_id", duelId},
                                     {"p_player_id", Save().uId},
                                     {"p_new_score", newScore},
                                     {"p_last_updated", Now().ToString()}});
        if (results.empty() || results.front().duel_id != duelId) co_return;
        const DuelScoreUpdateResult& totals = results.front();
        view.ShowScores({totals.score, totals.try_count}, {totals.opponent_score, totals.opponent_try_count});
    } catch (const std::exception& error) {
        Log("Error updating duel score: {}", error.what());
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
    // The chest opens as it is paid, so it waits for the pop-up. Until then nothing is marked: a player who quits now
    // is judged again, and loses nothing.
    if (outcome == DuelOutcome::Win) co_await engine::RealTime(DuelView::outcomeTime);
    try {
        Settle(outcome);
    } catch (const std::exception& error) {
        Log("Error settling the duel: {}", error.what());
        Analytics().SupabaseEvent("funnel_Check_Duel_Winner_Error");
    }

    co_await engine::RealTime(nextDuelNoticeDelay);
    MessageSet(Text("nextDuelDes1"));
    if (outcome == DuelOutcome::Win) Analytics().SupabaseEvent("funnel_Duel_Win_GetReward");
    co_await engine::RealTime(nextDuelDelay);
    co_await StartDuelV2();
}

void NewDuelManager::Settle(DuelOutcome outcome) {
    Save().duelLat = duelId;
    Analytics().SupabaseEvent(FunnelStep(outcome));
    AddTask(TaskItemType::Duel);
    if (outcome != DuelOutcome::Win) return;

    Increase(Save().duelWin);
    AddMissionScore(MissionType::Duel, 1);
    const int rewardToken = Config().duelRewardToken;
    Get<Rewards>().Grant(Reward{RewardKind::Token, rewardToken});
    Get<Rewards>().Grant(Reward::Chest(Config().duelRewardChestType));
    view.ShowTokens(rewardToken);
    slManager.FuncSaveForce();
}

}  // namespace game
