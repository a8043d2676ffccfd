/*
 * Restarts the open game for tokens: the limit is checked when the panel opens, and the new game
 * is laid out only after the tokens are spent.
 */
#include "game/sideleagues/paid_reset.h"

#include "game/sideleagues/side_league_frame.h"

namespace game {

void PaidReset::Configure(int price, std::optional<int> moveLimit) {
    tokenReset = price;
    rotResetCount = moveLimit;
    resetGameButton.SetText(MireUtility::DigitNumber(price));
}

void PaidReset::OpenResetPanel() {
    if (frame.RefusedWhileBusy()) return;
    // With a limit of 20, the twentieth move already rules out the reset.
    if (rotResetCount && rotCount >= *rotResetCount) {
        return owner.MessageSet(owner.Localize().Format("sideResetLimit", *rotResetCount));
    }
    frame.ShowOverGame(resetPanel);
}

void PaidReset::ResetGame() {
    if (!frame.SpendTokens(tokenReset)) return;
    resetPanel.Hide();
    frame.NewGame();
    onPaid();
    frame.Say("sideResetDone");
}

}  // namespace game
