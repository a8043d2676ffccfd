/*
 * Builds the map of villages from picture packs and plays the journey from one village to the
 * next. Both get their packs from LoadMap, which keeps those it has read in `mapPacks`. An icon's
 * position in `mapIconList` is its village number, so packs must be added in index order, from the
 * foot of the map upward. SetMapIcons then marks each village by the player's progress.
 */
#include "game/village/map/map_manager.h"

#include "game/slot/avatars.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/numbered_bundles.h"
#include "game/village/map/village_viewer_manager.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

constexpr auto packListDelay = 10s;
constexpr auto duration = 1.6s;

// Villages count from 0: numbers 0 to 15 lie in pack 0, and 16 is the first of pack 1.
int PackOf(int village) {
    return village / MapIconPack::villageCount;
}

/// The map reaches one village past the last.
int LastPack(const villageManager& village) {
    return PackOf(village.lastVillageNumber + 1);
}

}  // namespace

void MapManager::LoadMapProcess() {
    Get<SpinTurn>().StopAutoSpin();
    PlaySound("open");
    SetMapIcons();
    mapPanel.Show();
    // Two creations at once could both add the same pack and so shift the numbers of all icons
    // after it.
    if (!creating.Running()) creating = Start(CreatMapIcon());
}

engine::Task<> MapManager::MapCompleteAnimate(int vn) {
    Log("Map CompleteAnimate call , vn : {}", vn);
    const MapIconPack* from = nullptr;
    const MapIconPack* to = nullptr;
    {
        const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
        from = co_await LoadMap(PackOf(vn));
        // Entries of a std::map stay in place when others are added, so `from` remains valid while
        // this pack loads.
        if (from) to = co_await LoadMap(PackOf(vn + 1));
    }
    if (!to) co_return;

    const MapIconPack::Stop& next = to->StopOf(vn + 1);
    villageIconCurrent.Set(from->StopOf(vn).mapSprite);
    villageIconNext.Set(next.mapSprite);
    villageIconLocked.Set(next.lockedSprite);
    // Labels count from 1. For `vn` 15 they read 16 and 17, and the next stop is the first one of
    // pack 1.
    villageTextCurrent.Set(std::to_string(vn + 1));
    villageTextNext.Set(std::to_string(vn + 2));
    villageNameNext.Set(next.name.empty() ? Text("villageComingSoon") : next.name);
    wayPicture.Set(from->way);
    traveller.Set(AvatarListManager::Picture(Save().AvatarIndex));
    wayPath.Set(0);
    reveal.Set(0);
    lockObject.Show();

    const auto shown = mapCompletePanel.Hold();
    co_await engine::RealTime(0.4s);
    PlaySound("whoosh");
    co_await engine::Tween(duration, engine::Ease::Linear, [this](float fill) { wayPath.Set(fill); });
    co_await engine::RealTime(duration / 2);
    lockObject.Hide();
    PlaySound("level_up");
    co_await engine::RealTime(0.05s);
    co_await engine::Tween(duration / 2, engine::Ease::Linear, [this](float fill) { reveal.Set(fill); });
    co_await engine::RealTime(duration / 4);
}

void MapManager::OnStart() {
    After(packListDelay, [this] { Start(GetMapBuckets()); });
}

/// Has the packs ready on the device before anybody asks for them.
engine::Task<> MapManager::GetMapBuckets() {
    for (int index = 0; index <= LastPack(Get<villageManager>()); ++index) {
        if (!co_await NumberedBundles::Maps(slManager.game).Fetch(index)) co_return;
    }
}

engine::Task<const MapIconPack*> MapManager::LoadMap(int index) {
    if (mapPacks.contains(index)) co_return &mapPacks.at(index);
    std::optional<MapIconPack> pack = co_await LoadMapIconPack(slManager.game, index);
    // The map and the journey may wait for the same pack; try_emplace keeps the entry stored
    // first, so pointers to it stay valid.
    if (pack) co_return &mapPacks.try_emplace(index, std::move(*pack)).first->second;
    Log("❌ Map download failed: {}", index);
    Analytics().DesignEvent("FailedMapLoad");
    co_return nullptr;
}

/// Adds the packs that the map still lacks, so each opening tries again what failed before.
engine::Task<> MapManager::CreatMapIcon() {
    const auto cover = mapLoadingPanel.Hold();
    // With sixteen icons to a pack, 32 icons mean that index 2 comes next. A failure ends the
    // loop, as a skipped pack would give later icons the wrong village numbers.
    for (int index = PackOf(mapIconList.Size()); index <= LastPack(Get<villageManager>()); ++index) {
        const MapIconPack* pack = co_await LoadMap(index);
        if (!pack) {
            MessageSet(Text("mapLoadFailed"));
            break;
        }
        AddPack(*pack);
    }
    SetMapIcons();
}

void MapManager::AddPack(const MapIconPack& pack) {
    float top = contentRect.Y();
    for (const std::string& picture : pack.strips) {
        Strip& strip = strips.Add();
        strip.image.Set(picture);
        // The height is added first because a strip is placed by its top edge. From a map height
        // of 1000, two strips of 500 go to 1500 and 2000, and a stop with corner y 300 goes to
        // 1700.
        strip.place.SetPosition(0, top += pack.stripHeight);
    }
    contentRect.SetPosition(0, top);
    for (const MapIconPack::Stop& stop : pack.stops) {
        const int mapIndex = mapIconList.Size();
        MapIcon& icon = mapIconList.Add([this, mapIndex] { VillageDataSet(mapIndex); });
        icon.place.SetPosition(stop.corner.x, top - stop.corner.y);
        icon.mapNumberText.Set(std::to_string(mapIndex + 1));
        icon.nameText.Set(stop.name.empty() ? Text("villageComingSoon") : stop.name);
    }
}

void MapManager::SetMapIcons() {
    const int current = Save().VillageNumber;
    ownAvatar.Set(AvatarListManager::Picture(Save().AvatarIndex));
    for (int village = 0; MapIcon & icon : mapIconList) {
        const MapIconPack::Stop& stop = mapPacks.at(PackOf(village)).StopOf(village);
        icon.SetState(village < current ? "finished" : village == current ? "current" : "locked");
        icon.mapIcon.SetPicture(village > current ? stop.lockedSprite : stop.mapSprite);
        icon.mapIcon.SetEnabled(village < current);
        // Icons run upward, so the last position set is that of the current village, or of the
        // topmost icon if the player is beyond the packs loaded.
        if (village <= current) scrollRect.SetPosition(0, icon.place.Y());
        ++village;
    }
}

void MapManager::VillageDataSet(int mapIndex) {
    Get<VillageViewerManager>().ViewVillage({mapIndex, Save().VillageName, Save().AvatarIndex, FinishedBuildings()});
}

}  // namespace game
