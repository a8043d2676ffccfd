#pragma once

#include "game/slot/machine/strikes.h"
#include "game/slot/manager.h"
#include "game/village/strikes/strike_rules.h"

namespace game {

/// An attack, from the choice of a building to the collected reward.
class AttackManager : public Manager {
public:
    explicit AttackManager(slotManager& hub);

    engine::Task<StrikeResult> Play(int bet);

private:
    /// The crosshairs over one building.
    struct Aim : ui::Group {
        using Group::Group;
        ui::Motion place{*this, "place"};
        ui::Button attackButton{*this, "attackButton"};
    };

    void SetupAttackData(const Target& chosen);
    void PlaceAims();
    void SetAttackTarget(int index);
    void SendNotice(int buildIndex);
    engine::Task<> Swing(int buildIndex);
    /// Shows the bonus of the player's lion, which the attack has paid already.
    engine::Task<> LionAttack(int64_t bonus);

    /// The target that chance gave, and the one on the page, which differs after a choice of revenge.
    Target drawn;
    Target target;
    AttackOutcome outcome = AttackOutcome::Destroy;
    int tapped = 0;

    ui::Screen page;
    /// Shown while the player has yet to choose a building.
    ui::Panel aiming{page, "aiming"};
    ui::List<Aim> aims{aiming, "aims"};
    /// The hand of the very first attack.
    ui::Motion attackHelp{aiming, "attackHelp"};
    ui::Button revengeButton{aiming, "revengeButton"};
    ui::Button friendsButton{aiming, "friendsButton"};
    /// Where the blow lands.
    ui::Motion attackPlan{page, "attackPlan"};
    /// Its text says whether the hammer is "blocked".
    ui::Cue hammer{page, "hammer"};
    ui::Cue attackPop{page, "attackPop"};
    /// Its picture is the shield or the cow.
    ui::Cue blockPop{page, "blockPop"};
    ui::Cue lionPop{page, "lionPop"};
};

}  // namespace game
