#pragma once

#include "game/slot/manager.h"

namespace game {

/// The gallery of the avatar frames of all levels.
class FrameViewrManager : public Manager {
public:
    explicit FrameViewrManager(slotManager& hub) : Manager(hub, "FrameViewrManager") {}

    void OpenFrameViewPane();

private:
    /// Its state is "own" for the player's level, and "locked" above it.
    struct FrameViewItem : ui::Group {
        using Group::Group;
        ui::Label frameIndexText{*this, "frameIndexText"};
        ui::Picture frameImage{*this, "frameImage"};
        ui::Picture avatar{*this, "avatar"};
    };

    ui::Dialog framePanel{*this, "framePanel", "slot/level/Frames"};
    ui::List<FrameViewItem> frameItemList{framePanel, "frameItemList"};
};

/// The panel that tells how five kinds of reward grow with the level.
class FactorManager : public Manager {
public:
    explicit FactorManager(slotManager& hub) : Manager(hub, "FactorManager") {}

    void Open();

private:
    struct FactorRow : ui::Group {
        using Group::Group;
        ui::Picture icon{*this, "icon"};
        ui::Label title{*this, "title"};
        ui::Label stepText{*this, "stepText"};
        ui::Label factorText{*this, "factorText"};
    };

    ui::Dialog factorPanel{*this, "factorPanel", "slot/level/Factors"};
    ui::List<FactorRow> factors{factorPanel, "factors"};
};

}  // namespace game
