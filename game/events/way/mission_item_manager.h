#pragma once

#include "game/events/way/way_rules.h"
#include "game/hooks/destinations.h"
#include "game/slot/manager.h"

namespace game {

/// How a kind of mission is shown, and where it is played.
struct MissionLook {
    std::string_view titleTag;
    std::string_view picture;
    hooks::Destination destination;
};

/// A kind that no slot counts looks like the first.
const MissionLook& LookOf(MissionType type);

/// One mission's row. Its state is "complete" once every checkpoint is paid.
class MissionItemManager : public ui::Group {
public:
    using Group::Group;
    void SetItem(const Manager& owner, const Mission& mission, int slot);

    ui::Button detailButton{*this, "detailButton"};
    ui::Button goButton{*this, "goButton"};

private:
    ui::Picture icon{*this, "icon"};
    ui::Label titleText{*this, "titleText"};
    ui::Label missionIndexText{*this, "missionIndexText"};
    ui::Label rewardCountText{*this, "rewardCountText"};
    ui::Bar sliderBar{*this, "sliderBar"};
};

}  // namespace game
