#pragma once

#include "engine/random.h"
#include "game/core/backend/outbox.h"
#include "game/hooks/score_taker.h"
#include "game/slot/manager.h"
#include "game/social/duel/duel_rules.h"

namespace game {

class DuelView;
struct DuelCreationResult;
struct DuelDataV2;
struct DuelScoresResult;

/// Keeps the player in a series of timed duels, which the server matches and scores: finds or resumes one, sends the
/// points of attacks and raids, and judges and pays it once. Starts, points and judgements go through the outbox, so
/// that a start whose answer was lost still brings the player into the duel, points count once however the network
/// treats them, and a judgement pays once for the account, also when the file that held it is lost.
class NewDuelManager : public Manager, public hooks::ScoreTaker {
public:
    explicit NewDuelManager(slotManager& hub);

    /// Only the first call of a scene counts, so duels first appear at the start after their village is reached.
    void AwakeProcess();
    /// Opens the panel, or tells the player why there is no duel.
    void OpenPanel();

    void CountStrike(hooks::Strike strike) override;
    std::optional<hooks::FlyIn> PassScore(int bet) override;

private:
    enum class DuelState { Closed, Searching, Running, Judged };

    engine::Task<> GetLatestDuelV2();
    void SetupActiveDuel(const DuelDataV2& duel);
    void HandleEndedDuel(const DuelDataV2& duel);
    void StartDuelV2();
    void TakeStart(const Outbox::Letter& letter, const Outbox::Answer& answer);
    void HandleStart(const DuelCreationResult& result);
    void HandleSuccessfulDuel(const DuelCreationResult& result);
    void StartDuelWithDelay();
    void ResumeWithDelay();

    void UpdateDuelScore(int newScore);
    void TakeScore(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// Until the points of the current duel that wait in the outbox have been answered.
    engine::Task<> PointsDelivered();
    /// Throws when the server gives none.
    engine::Task<DuelScoresResult> ReadScores();
    engine::Task<> GetDuelScores();
    engine::Task<> FollowScores();
    engine::Task<> GetDuelScoresEnd();
    engine::Task<> CheckDuelWinner(DuelTally own, DuelTally opponent);
    /// Marks the duel judged and sends the judgement, with what it pays, to be settled once on the server.
    void Settle(DuelOutcome outcome);
    /// Pays the judgement that the server kept: this run's, an earlier run's, or one that the account's ledger
    /// brings, made by a save that lost its file since or by another device.
    void TakeJudgement(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// From the resume on.
    void ReadJudgements();
    /// The chance that deals the chest of the current duel, fixed by the save and the duel: the cards that a win deals
    /// do not hang on when the duel is judged, before a kill or after the next start.
    engine::Random ChestDraws();
    /// Whether the duel has a judgement on its way, or one that the ledger brought and that waits to be paid.
    bool JudgementWaits(int64_t duel) const;

    DuelView& view;
    bool callAwake = false;
    DuelState duelState = DuelState::Closed;
    /// Whether another player's call may have begun a duel that this one has not been told of.
    bool queued = false;
    int64_t duelId = 0;
    /// The points of the last strike, until the turn hands them over.
    int duelScore = 0;
    engine::TaskHandle following;
    /// The start that this run has sent and not yet heard the answer of.
    std::string startLetter;
    Outbox::Subscription starts;
    Outbox::Subscription points;
    Outbox::Subscription judgements;
    bool readingJudgements = false;
};

}  // namespace game
