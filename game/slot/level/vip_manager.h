#pragma once

#include "game/slot/level/level_table.h"
#include "game/slot/manager.h"

namespace game {

class VipManager;

/// A level as the player sees it: the framed face, and what it brings.
struct LevelCard : ui::Group {
    using Group::Group;
    void Set(const VipManager& levels, int level);
    /// One item at a time, for a rise that changes them one after another.
    void SetLevel(int level);
    void SetFriendsCap(const VipManager& levels, int level);
    void SetHeart(const VipManager& levels, int level);
    void SetFrame(const VipManager& levels, int level);
    /// Shows or hides everything that belongs to the level, the avatar aside.
    void SetItemsShown(bool shown);

    ui::Label vipText{*this, "vipText"};
    ui::Picture avatar{*this, "avatar"};
    ui::Picture frame{*this, "frame"};
    ui::Label heartText{*this, "heartText"};
    ui::Label friendsCapText{*this, "friendsCapText"};
};

/// The player level: its table and frames, the avatar on the pages, and the pop-up of a rise.
/// VipUpgrade is the panel where elixir is poured into it.
class VipManager : public Manager {
public:
    explicit VipManager(slotManager& hub);

    int Level() const { return Save().UserVipType; }
    int TopLevel() const { return static_cast<int>(levels.size()) - 1; }
    bool AtTop() const { return Level() >= TopLevel(); }
    /// A level beyond the table reads as its nearer end.
    const PlayerLevel& Row(int level) const;
    /// The stars that all rises up to this level have given.
    int64_t StarsBelow(int level) const;
    /// The avatar frame of any player's level. Empty until the text-file bundle has come.
    std::string FrameOf(int level) const;

    /// Raises the level by one. False at the top.
    bool Rise();
    /// Queues the pop-up for the level that was just reached.
    void PopUpVip();
    /// Shows the level and the face afresh and tells the listeners, after the save record was written directly.
    void Refresh();
    /// Listeners run when the level, its table or the frames have changed.
    void OnChanged(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

    /// With type 0 it opens the upgrade panel, or says why not; any other type only refreshes it.
    void SetCaps(int type);

    void OnStart() override { Refresh(); }

    /// Written by the day cycle: the days to the next level, and the time at which a day begins.
    ui::Label dayCounterText{*this, "dayCounterText"};
    ui::Label dayCountTimeText{*this, "dayCountTimeText"};
    ui::Dialog vipPopUpPanel{*this, "vipPopUpPanel", "slot/level/LevelUp"};

private:
    void AwakeProcess(std::string_view table, std::vector<std::string> frames);

    std::vector<PlayerLevel> levels;
    std::vector<std::string> frameList;
    std::vector<std::function<void()>> listeners;

    ui::Screen badge;
    ui::Button levelButton{badge, "levelButton"};
    ui::Picture avatar{badge, "avatar"};
    ui::Picture frameAvatar{badge, "frameAvatar"};
    ui::Label accountVipText{badge, "accountVipText"};

    LevelCard before{vipPopUpPanel, "before"};
    LevelCard reached{vipPopUpPanel, "reached"};
    ui::Label starTextP{vipPopUpPanel, "starTextP"};
};

}  // namespace game
