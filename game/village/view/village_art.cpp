/*
 * Builds a VillageArt from a village's bundle: a JSON manifest and the pictures it names.
 * Everything is looked up with `at`, so a missing key or a list that is too short throws.
 * ReadNumberedBundle catches that, and the caller gets nullopt instead of a half-filled village.
 */
#include "game/village/view/village_art.h"

#include <nlohmann/json.hpp>

#include "game/village/view/bundle_reading.h"

namespace game {
namespace {

using Json = nlohmann::json;

BuildingArt ReadBuilding(const engine::Bundle& bundle, const Json& slots, const std::string& plot,
                         const std::string& language) {
    BuildingArt art;
    // A village without a name in the display language fails to load as a whole.
    art.name = slots.at("names").at(language);
    art.corner = {slots.at("x"), slots.at("y")};
    art.cross = {slots.at("crossX"), slots.at("crossY")};
    // The manifest's lists have no entry for level 0, which looks the same damaged or not.
    art.intact[0] = art.damaged[0] = plot;
    for (size_t level = 1; level <= TopLevel; ++level) {
        // The lists begin with level 1, so level 3 is read from element 2.
        art.intact[level] = bundle.Picture(slots.at("levels").at(level - 1).get<std::string>());
        art.damaged[level] = bundle.Picture(slots.at("damaged").at(level - 1).get<std::string>());
    }
    return art;
}

VillageArt ReadVillage(const engine::Bundle& bundle, int number, const std::string& language) {
    const Json slots = Json::parse(bundle.Manifest());
    const auto picture = [&](const char* slot) { return bundle.Picture(slots.at(slot).get<std::string>()); };
    VillageArt art{number, slots.at("names").at(language), picture("villBack"), picture("slotMachin"), picture("icon"),
                   {}};
    for (size_t i = 0; i < art.buildings.size(); ++i) {
        art.buildings[i] = ReadBuilding(bundle, slots.at("buildings").at(i), picture("plot"), language);
    }
    return art;
}

}  // namespace

engine::Task<std::optional<VillageArt>> LoadVillageArt(Game& game, int number) {
    // The number is captured by value because the reading may happen after this function has
    // returned.
    return ReadNumberedBundle<VillageArt>(
        game, NumberedBundles::Villages(game), number,
        [number](const auto& bundle, const auto& language) { return ReadVillage(bundle, number, language); });
}

}  // namespace game
