#pragma once

#include <map>

#include "game/slot/manager.h"
#include "game/village/map/map_icon_pack.h"

namespace game {

/// The map of all villages, the first at the bottom, and the journey from a finished one to the next.
class MapManager : public Manager {
public:
    explicit MapManager(slotManager& hub) : Manager(hub, "MapManager") {}

    /// Shows the map at the player's village.
    void LoadMapProcess();
    /// Plays the journey that starts at this village. It ends early when the map's pictures cannot be had.
    engine::Task<> MapCompleteAnimate(int vn);

    void OnStart() override;

private:
    /// Places on the map count upward: y is the height of a picture's top edge above the map's foot.
    struct Strip : ui::Group {
        using Group::Group;
        ui::Picture image{*this, "image"};
        ui::Motion place{*this, "place"};
    };

    struct MapIcon : ui::Group {
        MapIcon(ui::Place place, std::string_view name, std::function<void()> view)
            : Group(place, name), mapIcon(*this, "mapIcon", std::move(view)) {}

        ui::Button mapIcon;
        ui::Motion place{*this, "place"};
        ui::Label mapNumberText{*this, "mapNumberText"};
        ui::Label nameText{*this, "nameText"};
    };

    engine::Task<> GetMapBuckets();
    /// Null when the pack cannot be had now.
    engine::Task<const MapIconPack*> LoadMap(int index);
    engine::Task<> CreatMapIcon();
    void AddPack(const MapIconPack& pack);
    void SetMapIcons();
    void VillageDataSet(int mapIndex);

    std::map<int, MapIconPack> mapPacks;
    engine::TaskHandle creating;

    ui::Dialog mapPanel{*this, "mapPanel", "village/Map"};
    ui::Panel mapLoadingPanel{mapPanel, "mapLoadingPanel"};
    ui::List<Strip> strips{mapPanel, "strips"};
    ui::List<MapIcon> mapIconList{mapPanel, "mapIconList"};
    /// Their y is the height of the whole map, and that of the place to scroll to.
    ui::Motion contentRect{mapPanel, "contentRect"};
    ui::Motion scrollRect{mapPanel, "scrollRect"};
    ui::Picture ownAvatar{mapPanel, "ownAvatar"};

    ui::Screen mapCompletePanel{*this, "mapCompletePanel", "village/Journey", ui::Layer::Dialog};
    ui::Picture villageIconCurrent{mapCompletePanel, "villageIconCurrent"};
    ui::Picture villageIconNext{mapCompletePanel, "villageIconNext"};
    ui::Picture villageIconLocked{mapCompletePanel, "villageIconLocked"};
    ui::Label villageTextCurrent{mapCompletePanel, "villageTextCurrent"};
    ui::Label villageTextNext{mapCompletePanel, "villageTextNext"};
    ui::Label villageNameNext{mapCompletePanel, "villageNameNext"};
    ui::Picture wayPicture{mapCompletePanel, "wayPicture"};
    ui::Picture traveller{mapCompletePanel, "traveller"};
    ui::Panel lockObject{mapCompletePanel, "lockObject"};
    ui::Bar wayPath{mapCompletePanel, "wayPath"};
    ui::Bar reveal{mapCompletePanel, "reveal"};
};

}  // namespace game
