#pragma once

#include "game/slot/panels/help_panel.h"

namespace game {

enum class Page;

/// The helps of the base game, and the hands that lead a new player from the village to the first spin.
class HelpManager : public Manager {
public:
    explicit HelpManager(slotManager& hub);

    /// Hides the pointing hands.
    void HelpDeActive();
    void OnStart() override;

    HelpPanel firstLoginPop{*this, "firstLoginPop", "slot/logo", "helpWelcomeTitle", "helpWelcome"};
    HelpPanel slotMachineHelp{*this, "slotMachineHelp", "icon/slot", "helpSlotTitle", "helpSlot"};
    HelpPanel attackHelp{*this, "attackHelp", "icon/attack", "attack1", "helpAttack"};
    HelpPanel raidHelp{*this, "raidHelp", "icon/raid", "raid1", "helpRaid"};
    HelpPanel shieldHelp{*this, "shieldHelp", "icon/shield", "shield1", "helpShield"};
    HelpPanel elixirHelp{*this, "elixirHelp", "icon/elixir_pile", "shopTitleElixir", "helpElixir"};
    HelpPanel autoSpinHelp{*this, "autoSpinHelp", "slot/spin_button", "helpAutoSpinTitle", "helpAutoSpin"};
    HelpPanel leaderBoardHelp{*this, "leaderBoardHelp", "icon/trophy", "leaderboard", "helpLeaderBoard"};
    HelpPanel modeHelp{*this, "modeHelp", "icon/booster", "helpBetTitle", "helpBet"};
    HelpPanel villOneHelp{*this, "villOneHelp", "icon/map", "helpVillageOneTitle", "helpVillageOne"};
    HelpPanel extraShieldHelp{*this, "extraShieldHelp", "icon/shield", "congratulations", "newShieldDes1"};
    HelpPanel capElixirHelp{*this, "capElixirHelp", "icon/elixir_pile", "congratulations", "newElixirDes1"};
    HelpPanel dailyPopUp{*this, "dailyPopUp", "icon/lock", "locked", "dailyWheelLocked"};

    /// A hand on the village's build button, until the first building stands.
    ui::Panel welcomeHelp;
    /// A hand that leads from the village to the slot machine.
    ui::Panel swipeHelp;
    /// A hand that leads back, when there are coins to build with.
    ui::Panel swipeToVillagePop;

private:
    void Arrived(Page page);
};

}  // namespace game
