/*
 * Adds the members for choosing targets, striking other villages and defending one's own. Two of
 * them are published under broader types, and the village news is a destination.
 */
#include "app/host/rooms.h"
#include "game/village/defence/shield_manager.h"
#include "game/village/defence/simulated_attacks.h"
#include "game/village/defence/village_news.h"
#include "game/village/strikes/action_coin_panel_manager.h"
#include "game/village/strikes/attack_manager.h"
#include "game/village/strikes/other_village_manager.h"
#include "game/village/strikes/raid_manager.h"
#include "game/village/targets/attack_notices.h"
#include "game/village/targets/revenge_list.h"
#include "game/village/targets/target_village_manager.h"

namespace app {

using namespace game;

void AddStrikes(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<TargetVillageManager>();
    hub.Add<RevengeList>();
    hub.Add<AttackNotices>();

    // Registered as Strikes, so code can ask for that type without naming OtherVillageManager. The
    // shield manager is published as Shields below in the same way.
    scene.Provide<Strikes>(hub.Add<OtherVillageManager>());
    hub.Add<AttackManager>();
    hub.Add<RaidManager>();
    hub.Add<ActionCoinPanelManager>();

    scene.Provide<Shields>(hub.Add<shieldManager>());
    hub.Add<SimulatedAttacks>();
    auto& news = hub.Add<VillageNews>();
    destinations.Fill(Destination::VillageNews, [&] { news.Open(); });
}

}  // namespace app
