/*
 * Draws the pictures of the villages and map packs into bundles, each with a JSON manifest that
 * names the files and their places. The calling thread creates the bundles while jobs fill them
 * side by side, sharing the library for reading. Pictures count y upwards from the bottom and
 * manifests downwards from the top, so positions are turned over on the way.
 */
#include "tools/content/villages/bundles.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <future>
#include <nlohmann/json.hpp>

#include "tools/content/pipeline/sql.h"
#include "tools/content/villages/map.h"
#include "tools/content/villages/village.h"

namespace content::villages {
namespace {

using nlohmann::json;

constexpr size_t kShippedVillages = 3;
/// How far above its foot an attacker aims at a building.
constexpr int kAimHeight = 50;

json ToJson(const Names& names) {
    return {{"fa", names.fa}, {"en", names.en}, {"ar", names.ar}};
}

/// Adds a picture and gives its file name, for the manifest.
std::string AddPicture(Bundle& bundle, const std::string& stem, std::string svg) {
    bundle.AddFile(stem + ".svg", std::move(svg));
    return stem + ".svg";
}

// The plot is where the building's foot stands. From it come the top left corner of the square
// picture and the point to aim at. With y counted downwards, 50 higher means 50 less.
json AddBuilding(Bundle& bundle, const Village& village, int building) {
    const long x = std::lround(village.plots.at(size_t(building)).x);
    const long y = kPageHeight - std::lround(village.plots.at(size_t(building)).y);
    json entry{{"names", ToJson(village.buildings.at(size_t(building))->names)},
               {"x", x - long(kBuildingFoot.x)},
               {"y", y - kBuildingSize + long(kBuildingFoot.y)},
               {"width", kBuildingSize},
               {"height", kBuildingSize},
               {"crossX", x},
               {"crossY", y - kAimHeight}};
    for (int level = 1; level <= kLevels; ++level) {
        const auto stem = fmt::format("building{}_{}", building, level);
        // A new key starts as null, and push_back turns null into an array. Building 2 at level 1
        // gives building2_1.svg here and building2_1_damaged.svg below.
        entry["levels"].push_back(AddPicture(bundle, stem, DrawBuilding(village, building, level, false)));
        entry["damaged"].push_back(AddPicture(bundle, stem + "_damaged", DrawBuilding(village, building, level, true)));
    }
    return entry;
}

void FillVillage(Bundle& bundle, const Village& village) {
    json manifest{{"number", village.number},
                  {"names", ToJson(village.entry.names)},
                  {"villBack", AddPicture(bundle, "backdrop", DrawBackdrop(village))},
                  {"slotMachin", AddPicture(bundle, "machine", DrawMachine(village))},
                  {"icon", AddPicture(bundle, "icon", DrawIcon(village, false))},
                  {"plot", AddPicture(bundle, "plot", DrawPlot(village))}};
    for (int building = 0; building < kBuildings; ++building)
        manifest["buildings"].push_back(AddBuilding(bundle, village, building));
    bundle.SetSlots(manifest.dump());
}

// Files are numbered by their place in the pack, but villages and strips run on through the packs.
// If a pack had two strips, pack 1 would draw strips 2 and 3 as strip0 and strip1.
void FillMapPack(Bundle& bundle, const Library& library, size_t pack) {
    constexpr size_t kStrips = kVillagesPerPack / kVillagesPerStrip;
    json manifest{{"bundleIndex", pack},
                  {"stripHeight", kStripHeight},
                  {"iconSize", kIconSize},
                  {"way", AddPicture(bundle, "way", DrawWay(library))}};
    for (size_t i = 0; i < kStrips; ++i)
        manifest["strips"].push_back(
            AddPicture(bundle, fmt::format("strip{}", i), DrawStrip(library, pack * kStrips + i)));
    for (size_t i = 0; i < kVillagesPerPack; ++i) {
        const size_t number = pack * kVillagesPerPack + i;
        // A pack can reach past the last village. Such places get the unknown icon, and their
        // stops carry no names.
        const bool exists = number < library.Villages().size();
        const auto icon = [&](bool locked) {
            return exists ? DrawIcon(Village(library, number), locked) : DrawUnknownIcon(library, locked);
        };
        manifest["mapSprite"].push_back(AddPicture(bundle, fmt::format("icon{}", i), icon(false)));
        manifest["lockedSprite"].push_back(AddPicture(bundle, fmt::format("icon{}_locked", i), icon(true)));
        // This is the icon's lower left corner. The y below is measured from the top of the whole
        // pack to the icon's upper edge.
        const Point corner = MapStop(i) - kIconFoot;
        json stop{{"x", std::lround(corner.x)},
                  {"y", long(kStrips) * kStripHeight - kIconSize - std::lround(corner.y)}};
        if (exists) stop["names"] = ToJson(library.Villages()[number].names);
        manifest["stops"].push_back(stop);
    }
    bundle.SetSlots(manifest.dump());
}

// Compares neighbours, so a theme may return after a different one.
void RequireVariety(const Library& library) {
    const auto& all = library.Villages();
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].heading.Word(0) == all[i - 1].heading.Word(0))
            throw std::runtime_error(all[i].heading.origin + ": has the theme of the village before it");
}

std::string Row(const std::string& tag, std::string_view type, size_t number) {
    return fmt::format("({}, {}, {})", SqlText(tag), SqlText(type), number);
}

/// The entry's second field is stored by the game and read by nothing.
ConfigRow LastVillageRow(size_t count) {
    ConfigRow row{"content/villages/villages.art", "Configs"};
    // Villages count from 0, so 12 of them give lastVillage-11-0.
    row.values[1] = {fmt::format("lastVillage-{}-0", count - 1)};
    return row;
}

/// A bundle that got a new tag replaces its old row: the game expects one row for each number.
std::string Seed(const std::vector<std::string>& rows) {
    // Deleting by type rather than by name also removes rows whose tags are no longer made.
    return fmt::format(
        "DELETE FROM bundle_data WHERE type IN ('Village', 'Map');\n"
        "INSERT INTO bundle_data (bundle_name, type, bundle_number) VALUES\n{};\n",
        fmt::join(rows, ",\n"));
}

}  // namespace
}  // namespace content::villages

namespace content {

void GenerateVillages(Content& content) {
    using namespace villages;
    const Library library(content.SourceFolder() / "villages");
    RequireVariety(library);

    std::vector<std::string> rows;
    // Declared after the library, so it is destroyed first: if something throws below, the futures
    // wait for their threads while the library still exists.
    std::vector<std::future<void>> jobs;
    const size_t count = library.Villages().size();
    for (size_t number = 0; number < count; ++number) {
        const auto tag = fmt::format("village_{}r", number);
        // The job keeps this reference, so it must stay valid while later bundles are added.
        Bundle& bundle = content.StorageBundle("VillageBundel", tag);
        bundle.shipped = number < kShippedVillages;
        rows.push_back(Row(tag, "Village", number));
        // The number is copied because the loop changes it while the job runs.
        jobs.push_back(std::async(std::launch::async, [&, number] { FillVillage(bundle, Village(library, number)); }));
    }
    // Finishing the last village shows the place after it, so the map reaches one further.
    for (size_t pack = 0; pack <= count / kVillagesPerPack; ++pack) {
        // If a pack held ten villages, 9 villages would need pack 0 alone, and 10 would add pack
        // 1.
        const auto tag = fmt::format("mapbundle_{:02}", pack);
        Bundle& bundle = content.StorageBundle("MapBundle", tag);
        bundle.shipped = pack == 0;
        // The game counts the rows as the packs that follow the shipped one.
        if (!bundle.shipped) rows.push_back(Row(tag, "Map", pack));
        jobs.push_back(std::async(std::launch::async, [&, pack] { FillMapPack(bundle, library, pack); }));
    }
    // Rethrows what a job threw, so after a failure neither the seed nor the configuration row is
    // added.
    for (auto& job : jobs) job.get();
    content.AddSeed(Seeds::Content, "30_villages.sql", Seed(rows));
    content.configRows.push_back(LastVillageRow(count));
}

}  // namespace content
