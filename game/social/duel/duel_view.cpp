/*
 * Shows the current duel on its icon, score bar, panel and pop-ups, from what the caller hands
 * over. ShowDuel comes first: it fills both sides and points ownSide and opponentSide at them, and
 * later scores and the standing go through those pointers. ShowRunning and ShowOutcome then switch
 * the panel between its running and its ended box. A pop-up runs as a task of its own, so the
 * caller does not wait for it.
 */
#include "game/social/duel/duel_view.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/reward.h"
#include "game/social/duel/duel_history.h"
#include "game/social/duel/duel_records.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

constexpr int iconOrder = 5;
constexpr int barOrder = 10;

struct OutcomeLook {
    const char* state;
    const char* tag;
    const char* sound;
};

// NotWin shares the draw's look, so a lead with too few tries is told as a draw.
OutcomeLook LookOf(DuelOutcome outcome) {
    switch (outcome) {
        case DuelOutcome::Win: return {"win", "duelEndDes3", "fanfare"};
        case DuelOutcome::Lose: return {"lose", "duelEndDes1", "lose"};
        default: return {"draw", "duelEndDes2", "blocked"};
    }
}

}  // namespace

DuelView::DuelView(slotManager& hub)
    : Manager(hub, "DuelView"),
      duelIcon(*this, "duelIcon", "social/duel/Icon", Get<MainPages>().leagueIcons, iconOrder),
      duelBar(*this, "duelBar", "social/duel/ScoreBar", Get<MainPages>().eventBar, barOrder) {
    historyButton.onClick = [this] { Start(Get<DuelHistory>().GetDuelRecentHistory()); };
    attackPointsText.Set(std::to_string(DuelAttackPoints));
    raidPointsText.Set(std::to_string(DuelRaidPoints));
}

void DuelView::ShowDuel(const DuelDataV2& duel) {
    duelIdText.Set(Localize().Format("duelNumber", duel.duel_id));
    side1.SetPlayerInfo(duel.player1_id, duel.player1_info);
    side1.SetTally({duel.player1_score, duel.player1_try_count});
    side2.SetPlayerInfo(duel.player2_id, duel.player2_info);
    side2.SetTally({duel.player2_score, duel.player2_try_count});
    const bool isPlayer1 = duel.player1_id == Save().uId;
    // Both pointers must be set before SetupStanding, which reads the tallies through them.
    ownSide = isPlayer1 ? &side1 : &side2;
    opponentSide = isPlayer1 ? &side2 : &side1;
    SetupRules();
    SetupStanding();
}

void DuelView::ShowScores(DuelTally own, DuelTally opponent) {
    // Each side is checked on its own by its tries: with 4 shown, a late answer of 3 is dropped,
    // while the other side may still rise.
    if (own.tries >= ownSide->Tally().tries) ownSide->SetTally(own);
    if (opponent.tries >= opponentSide->Tally().tries) opponentSide->SetTally(opponent);
    SetupStanding();
}

void DuelView::ShowRunning(DateTime endTime, std::function<void()> onEnd) {
    timerText.RunUntil(endTime, std::move(onEnd));
    boxEnd.Hide();
    boxScoreBase.Show();
    duelIcon.Show();
    duelBar.Show();
}

void DuelView::AnnounceStart() {
    MessageSet(Text("duelDesNew4"));
    PlaySound("attack");
    // The pop-up is shared with the outcome, which may have left this part shown.
    popUpOutcome.Hide();
    PopUp("duelPopUp1");
}

void DuelView::ShowOutcome(DuelOutcome outcome) {
    const OutcomeLook shown = LookOf(outcome);
    duelResultText.Set(Text(shown.tag));
    duelResultText.SetState(shown.state);
    timerText.Set(Text("resultDuel2"));
    boxScoreBase.Hide();
    boxEnd.Show();
    duelBar.Hide();
    // A duel that was already over when it was fetched comes here without ShowRunning, so the icon
    // has to be shown here too.
    duelIcon.Show();

    MessageSet(Text("duelPanelDes4"));
    PlaySound(shown.sound);
    // A win's own pop-up comes a moment later, in place of the duel's panel.
    popUpOutcome.SetShown(outcome != DuelOutcome::Win);
    PopUp("duelPanelDes4");
}

void DuelView::ShowWin() {
    duelPanel.Hide();
    popUpOutcome.Show();
}

void DuelView::ShowTokens(int count) {
    fadeTokenTex.Set(std::to_string(count));
    fadeToken.Flash(2.5s);
}

void DuelView::SetupRules() {
    unlockActCountText.Set(
        fmt::format("{} {} {}", Text("duelDesNew1"), Config().duelUnlockActCount, Text("duelDesNew2")));
    rewardTokenText.Set(MireUtility::DigitNumber(Config().duelRewardToken));
    rewardChestIcon.Set(PictureOf(Config().duelRewardChestType));
}

void DuelView::SetupStanding() {
    const DuelTally own = ownSide->Tally();
    const int unlockActCount = Config().duelUnlockActCount;
    actionCountText.SetText(fmt::format("{} : {}", Text("duelDesNew3"), own.tries));
    // At least 1, so that a configured count of 0 does not give the bar an empty range.
    actionCountText.Set(own.tries, std::max(unlockActCount, 1));
    unLockBox.SetShown(own.tries < unlockActCount);
    // A tie counts as behind.
    duelIconNotify.SetState(own.score > opponentSide->Tally().score ? "ahead" : "behind");
}

void DuelView::OpenPanel() {
    Get<MainPages>().OpenIcon(duelPanel);
}

void DuelView::PopUp(std::string_view tag) {
    // The task can outlive the caller's text, so it takes its own copy of the tag.
    popping = Start(ShowPopUp(std::string(tag)));
}

engine::Task<> DuelView::ShowPopUp(std::string tag) {
    // It dims the whole page and takes no presses, so it waits for the pages to be quiet, not over a dialog nor over a
    // building that goes up, and gives way to a dialog that the player opens meanwhile.
    co_await engine::Until([this] { return Get<MainPages>().Quiet(); });
    popUpText.Set(Text(tag));
    const auto shown = popUpObject.Hold();
    // Waiting in steps of 100 ms, up to 3.1 s in all, lets a dialog that opens meanwhile end the
    // pop-up at the next look.
    for (engine::Duration held; held < outcomeTime && !runtime.stage.TopModal(); held += popUpLook)
        co_await engine::RealTime(popUpLook);
}

}  // namespace game
