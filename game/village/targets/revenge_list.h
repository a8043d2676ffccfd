#pragma once

#include "game/slot/panels/help_panel.h"
#include "game/village/targets/target.h"

namespace game {

/// The villages that have attacked the player, any of which an attack may be turned on instead of its drawn target.
class RevengeList : public Manager {
public:
    explicit RevengeList(slotManager& hub) : Manager(hub, "RevengeList") {}

    /// Adds a generated village, unless it is listed.
    void CheckRevengeItem(int index);
    /// The revenge has been taken.
    void Remove(int index);

    /// Offers the list, and the way back to the attack's own target.
    void RevengePanelLoad(const Target& drawn);
    void FriendPanelLoad();
    /// Hears the player's choice.
    std::function<void(const Target&)> onChosen;

    void OnStart() override;

private:
    struct RevengeItem : ui::Group {
        using Group::Group;
        ui::Picture avatar{*this, "avatar"};
        ui::Label villageName{*this, "villageName"};
        ui::Button revengeButton{*this, "revengeButton"};
    };

    void Fill(RevengeItem& item, const Target& target);

    ui::Dialog revengePanel{*this, "revengePanel", "village/Revenge"};
    RevengeItem revengeRandom{revengePanel, "revengeRandom"};
    ui::List<RevengeItem> revengeItems{revengePanel, "revengeItems"};
    HelpPanel popBox{*this, "popBox", "icon/lock", "locked", "attackDes11"};
    HelpPanel friendsAttackPanel{*this, "friendsAttackPanel", "icon/heart", "attackFriends", "attackNoFriends"};
};

}  // namespace game
