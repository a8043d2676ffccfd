#pragma once

#include "game/slot/machine/strikes.h"
#include "game/slot/manager.h"
#include "game/village/strikes/strike_rules.h"

namespace game {

/// A raid, from the first dig to the collected reward.
class RaidManager : public Manager {
public:
    explicit RaidManager(slotManager& hub);

    engine::Task<StrikeResult> Play(int bet);

private:
    /// A mark, and the hole that it becomes.
    struct RaidItem : ui::Group {
        using Group::Group;
        ui::Motion place{*this, "place"};
        ui::Button raidButton{*this, "raidButton"};
        /// "coins" or "empty" once it is known.
        ui::Panel hole{*this, "hole"};
        /// Its picture is the digger: the spade or the otter.
        ui::Cue digPop{*this, "digPop"};
        ui::Cue rewardPop{*this, "rewardPop"};
        ui::Cue emptyPop{*this, "emptyPop"};
    };

    void ActiveRaidButton();
    void ShowProgress(const RaidDig& dig);
    void ShowTotal(int64_t coins);
    void EnableAllButton(bool enabled);
    engine::Task<int> ChooseHole();
    engine::Task<> Open(RaidItem& item, std::string digger);
    /// `more` when digs are left, which the player may then choose while this hole shows what it held.
    engine::Task<> RaidHole(RaidItem& item, int64_t coins, bool more);
    /// Shows the otter digging the last hole for its bonus, which the raid has paid already.
    engine::Task<> DigOtter(const RaidDig& dig, int64_t bonus);

    std::optional<int> tapped;

    ui::Screen page;
    ui::List<RaidItem> raidHoles{page, "raidHoles"};
    /// The hand of the very first raid.
    ui::Motion touchHelp{page, "touchHelp"};
    ui::Panel raidHeaderPanel{page, "raidHeaderPanel"};
    ui::Label raidVillageCoinText{raidHeaderPanel, "raidVillageCoinText"};
    ui::Label raidAllCoinText{raidHeaderPanel, "raidAllCoinText"};
    /// Its value is the number of digs left.
    ui::Label spades{raidHeaderPanel, "spades"};
};

}  // namespace game
