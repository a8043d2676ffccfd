#pragma once

#include "game/slot/machine/bet_ladder.h"
#include "game/slot/panels/help_panel.h"

namespace game {

/// The bet: the elixir that a spin costs, and the multiplier of what it pays. Every scene begins at 1.
class ModeManager : public Manager {
public:
    explicit ModeManager(slotManager& hub);

    int Bet() const { return modeCounter; }
    /// The bet stays as it is while the reels turn: disabling also drops a step of ModeProcess that is still to come.
    void SetEnabled(bool enabled);

    /// Builds the ladder for the player's village. The bet stays until the player changes it.
    void ModeSetter();
    /// Narrows the ladder to 1, 2 and 3 for the rest of the scene, when the second village opens.
    void VillageOneActive();
    /// Raises the ladder; an empty acceleration ends that, and takes the bet back to 1.
    void Accelerate(BetAcceleration acceleration);
    /// The configured bets, before any accelerator.
    std::vector<int> PlainBets() const;
    /// Finds the highest open bet, and announces one that has just opened.
    void ModeChecker();
    /// Steps the bet on in a moment, because the balance no longer covers it.
    void ModeProcess();

    /// Runs when the bet has changed.
    std::function<void()> onBetChanged;

    void OnStart() override;

private:
    void SetModeCount();
    void Choose(int phase);
    BetLadder ModeConfigSetup() const;

    BetLadder ladder;
    BetAcceleration accelerator;
    int modeCounter = 1;
    int modePhase = 0;
    int maxMode = 0;
    int lastMode = 0;
    int firstOpenModeHelp = 0;
    engine::TaskHandle steppingBack;

    ui::Button modeButton;
    ui::Label modeText{modeButton, "modeText"};
    ui::Cue modeMessage{modeButton, "modeMessage"};
    ui::Panel modeNotif{modeButton, "modeNotif"};
    ui::Label modeNotifText{modeNotif, "modeNotifText"};
    HelpPanel popUpMessage{*this, "popUpMessage", "icon/lock", "helpBetTitle", "betLocked"};
};

}  // namespace game
