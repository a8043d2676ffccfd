/*
 * Scores leave through the game's outbox and boards are read straight from the backend. A
 * submitted score becomes a letter in its board's lane, and its answer returns twice: to the
 * reader subscribed for the letter's kind, and to the submitting task, which turns the first
 * attempt into an outcome. Reads share one retry loop, and those that give standings pass through
 * a second step that fills in the columns shown to the player.
 */
#include "game/core/backend/main_leader_board_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/enum_names.h"
#include "game/core/game.h"
#include "game/core/save/main_save_data.h"

namespace game {
namespace {

// These strings go to the server as p_update_type.
constexpr auto ScoreMethodNames = NamesOf<ScoreMethod>("max", "sum", "last");
// In UTF-16 units: "ab" is turned away, "abc" goes on.
constexpr int ShortestBoardId = 3;
// Four attempts have three pauses between them, so a failing read spends 2.25 s waiting besides
// the calls themselves.
constexpr int ReadAttempts = 4;
constexpr auto ReadPause = 750ms;

}  // namespace

constexpr const char* ScoreLetter = "score";
/// A "last" replaces what the board holds, so it is no pure record: sent late from a save given up, it would put an
/// older score back over the newer one of the device that keeps the account.
constexpr const char* LastScoreLetter = "lastScore";

// The outbox sends a letter only while its kind has a reader, so without these subscriptions plain
// scores would stay queued. Both readers capture this and use log, which is declared before them
// and so is built earlier and destroyed later.
MainLeaderBoardManager::MainLeaderBoardManager(Game& game, std::function<DateTime()> serverTime)
    : game(game),
      serverTime(std::move(serverTime)),
      log(game.runtime),
      // The board holds what a score did; its answer only goes to the log.
      answers(game.Outbox().Read(ScoreLetter,
                                 [this](const auto& letter, const auto& answer) { Answered(letter, answer); })),
      lastAnswers(game.Outbox().Read(LastScoreLetter,
                                     [this](const auto& letter, const auto& answer) { Answered(letter, answer); })) {}

void MainLeaderBoardManager::Answered(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    if (answer.Ok()) return log("Submit Score answer : {}", answer.body);
    log("Submit Score Error : {} , {}", answer.refusal->what(), letter.Body);
}

MainLeaderBoardManager::RefusalCount MainLeaderBoardManager::CountRefusals(const std::string& name,
                                                                           std::function<void(int64_t)> counter) {
    // The logger is captured by copy and this is not, because the caller holds the subscriptions
    // and may keep them longer than this manager. Each of the two kinds gets its own copy of the
    // counter.
    auto read = [logger = log, counter = std::move(counter)](const Outbox::Letter& letter,
                                                             const Outbox::Answer& answer) {
        if (answer.Ok()) return logger("Submit Score answer : {}", answer.body);
        logger("Submit Score Error : {} , {}", answer.refusal->what(), letter.Body);
        // The points come from the note stored with the letter, so they are still known after a
        // restart.
        counter(letter.Note["points"].As<int64_t>());
    };
    // Each goes as its family is declared: an added or best score goes on as a record when the save is given up, and
    // a "last" waits with the save.
    return {game.Outbox().Read(fmt::format("{}:{}", ScoreLetter, name), read),
            game.Outbox().Read(fmt::format("{}:{}", LastScoreLetter, name), read)};
}

engine::Task<SubmitOutcome> MainLeaderBoardManager::SubmitScore(std::string leaderBoardId, int64_t score,
                                                                ScoreMethod method, std::optional<Refusal> refusal) {
    // Nothing is posted here, so no refusal counter runs for this outcome.
    if (Utf16Length(leaderBoardId) < ShortestBoardId) {
        log("Submit Score Error To Null LeaderBoard Id ");
        co_return SubmitOutcome::NotCounted;
    }
    const MainSaveData& save = game.Save();
    // The body is fixed at the post: a score sent again hours later still carries the time, name
    // and avatar of this moment.
    const Json parameters{{"p_leaderboard_id", leaderBoardId},
                          {"p_score", score},
                          {"p_score_time", serverTime().ToString()},
                          {"p_update_type", ScoreMethodNames.Name(method)},
                          {"p_user_data", LeaderboardUserData{save.VillageName, save.AvatarIndex, save.UserVipType}},
                          {"p_user_id", game.Client().UserId()}};
    log("Submit Score , id : {}", leaderBoardId);
    // Scores of one board go in order, so that a resent "last" never replaces a later one.
    // A newer "max" or "last" stands for the older ones that have not left; each "sum" counts.
    const auto posting = method == ScoreMethod::Sum ? Outbox::Posting::Append : Outbox::Posting::ReplaceWaiting;
    std::string kind = method == ScoreMethod::Last ? LastScoreLetter : ScoreLetter;
    Json note;
    if (refusal) {
        // For example, a Last score with the count "cup" gets the kind "lastScore:cup". It leaves
        // only while a CountRefusals("cup") subscription is held.
        kind = fmt::format("{}:{}", kind, refusal->count);
        note = Json{{"points", refusal->points}};
    }
    const std::string id =
        game.Outbox().Post(kind, "board:" + leaderBoardId, "/function/submit_score", parameters, note, posting);
    // None comes when the device is offline, the attempt got no answer, an earlier letter blocks
    // the lane, or a newer score replaced this one.
    const std::optional<Outbox::Answer> first = co_await game.Outbox().FirstAnswer(id);
    if (!first) {
        log("Submit Score Error : no answer yet");
        co_return SubmitOutcome::Pending;
    }
    // On a refusal the kind's reader has run before this task resumes, so a caller that passed a
    // Refusal must not count the points again.
    co_return first->Ok() ? SubmitOutcome::Accepted : SubmitOutcome::NotCounted;
}

engine::Task<std::optional<MainLeaderBoardManager::Rows>> MainLeaderBoardManager::GetTopLeaderBoard(
    std::string leaderboardId, int count) {
    log("Call Get LeaderBoard , id : {}", leaderboardId);
    // This function takes the player's id as p_uid, while the single-row one takes p_user_id.
    co_return co_await ReadStandings(
        "get_leaderboard_with_user",
        {{"p_leaderboard_id", leaderboardId}, {"p_uid", game.Client().UserId()}, {"p_limit", count}});
}

engine::Task<std::optional<LeaderboardScoreWithRank>> MainLeaderBoardManager::GetUserLeaderBoardRow(
    std::string leaderBoardId) {
    log("Call Get User LeaderBoard Row , id : {}", leaderBoardId);
    const auto rows = co_await ReadStandings(
        "get_user_leaderboard_row", {{"p_leaderboard_id", leaderBoardId}, {"p_user_id", game.Client().UserId()}});
    if (!rows) co_return std::nullopt;
    // An empty list is a valid answer and is not retried.
    if (rows->empty()) {
        log(" -=-=-=-=-=> No user data found in the leaderboard.");
        co_return std::nullopt;
    }
    log("User rank : {} , score : {}", rows->front().Ranking, rows->front().Score);
    co_return rows->front();
}

engine::Task<std::optional<MainLeaderBoardManager::Winners>> MainLeaderBoardManager::PickRandomWinner(
    std::string leaderBoardId, int topN, int winnerCount) {
    log("Call Lottery Func , leaderBoardId : {} , topN : {} ,  winnerCount: {}", leaderBoardId, topN, winnerCount);
    const auto winners = co_await ReadWithRetry<LeaderboardLotteryResult>(
        "pick_random_winner",
        {{"p_leaderboard_id", leaderBoardId}, {"p_top_n", topN}, {"p_winner_count", winnerCount}});
    if (!winners) co_return std::nullopt;
    // An empty draw and a failed read both give none, so a returned list holds at least one
    // winner.
    if (winners->empty()) {
        log(" -=-=-=-=-=> No Lottery winners returned.");
        co_return std::nullopt;
    }
    for (const LeaderboardLotteryResult& winner : *winners) {
        log("Lottery winner : {} , score : {} , {}", winner.WinnerUserId, winner.WinnerScore, winner.WinnerUserData);
    }
    co_return winners;
}

template <class Row>
engine::Task<std::optional<std::vector<Row>>> MainLeaderBoardManager::ReadWithRetry(std::string function,
                                                                                    Json parameters) {
    for (int attempt = 1; attempt <= ReadAttempts; ++attempt) {
        // The pause stands at the top because co_await is not allowed in a catch block; this also
        // avoids a wait after the last failure.
        if (attempt > 1) co_await engine::RealTime(ReadPause);
        try {
            auto rows = co_await game.Client().Rpc<std::optional<std::vector<Row>>>(function, parameters);
            // An answer without a list counts as a failed attempt.
            if (!rows) continue;
            log("{} gave {} rows", function, rows->size());
            co_return rows;
        } catch (const std::exception& error) {
            // Refusals are retried like network errors, and no exception of this kind reaches the
            // caller.
            log("{} failed, attempt {} : {}", function, attempt, error.what());
        }
    }
    co_return std::nullopt;
}

engine::Task<std::optional<MainLeaderBoardManager::Rows>> MainLeaderBoardManager::ReadStandings(std::string function,
                                                                                                Json parameters) {
    auto rows = co_await ReadWithRetry<LeaderboardScoreWithRank>(std::move(function), std::move(parameters));
    if (!rows) co_return std::nullopt;
    for (LeaderboardScoreWithRank& row : *rows) {
        // Name, avatar and level are unpacked from the text stored in the row, not taken from the
        // present save, even for the player's own row.
        const auto shown = LeaderboardUserData::FromText(row.UserData);
        row.Username = shown.Username;
        row.AvatarIndex = shown.AvatarIndex;
        row.VipLevel = shown.VipLevel;
        // Only the row's id is lowered, so the match relies on the client's id being in lower
        // case.
        row.IsMe = ToLower(row.UserId) == game.Client().UserId();
    }
    co_return rows;
}

}  // namespace game
