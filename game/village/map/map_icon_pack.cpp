/*
 * Reads one map pack from its numbered bundle, whose JSON manifest names the pictures and places.
 */
#include "game/village/map/map_icon_pack.h"

#include <nlohmann/json.hpp>

#include "game/village/view/bundle_reading.h"

namespace game {
namespace {

using Json = nlohmann::json;

MapIconPack ReadPack(const engine::Bundle& bundle, const std::string& language) {
    const Json slots = Json::parse(bundle.Manifest());
    const auto picture = [&](const Json& slot) { return bundle.Picture(slot.get<std::string>()); };
    MapIconPack pack{{}, slots.at("stripHeight"), picture(slots.at("way")), {}};
    for (const Json& strip : slots.at("strips")) pack.strips.push_back(picture(strip));
    // AddPack takes a pack's height from its strips; without one, the stops would land on the pack
    // below.
    if (pack.strips.empty()) throw engine::BundleError("a map pack without strips");
    for (size_t i = 0; i < pack.stops.size(); ++i) {
        // `at` throws for an absent entry, so a manifest with fewer than sixteen stops is refused
        // whole. Only `names` may be left out, but when present it must hold the language asked
        // for.
        const Json& stop = slots.at("stops").at(i);
        pack.stops[i] = {picture(slots.at("mapSprite").at(i)),
                         picture(slots.at("lockedSprite").at(i)),
                         stop.contains("names") ? stop.at("names").at(language).get<std::string>() : "",
                         {stop.at("x"), stop.at("y")}};
    }
    return pack;
}

}  // namespace

engine::Task<std::optional<MapIconPack>> LoadMapIconPack(Game& game, int index) {
    return ReadNumberedBundle<MapIconPack>(game, NumberedBundles::Maps(game), index, ReadPack);
}

}  // namespace game
