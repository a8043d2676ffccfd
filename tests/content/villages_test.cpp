/*
 * Checks the finished village art in the share folder and the database rows that list it, then the
 * messages of the generator that draws it. The first two tests read bundles that must already have
 * been built; they open each village's bundle and compare picture contents, not names. The last
 * one copies the real art sources into a small project and breaks them in one place per case.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/bundle.h"
#include "server/database/setup.h"
#include "tests/content/project.h"
#include "tools/content/villages/bundles.h"
#include "tools/harness/test_database.h"

namespace content {
namespace {

using nlohmann::json;

// Villages are numbered from 0, so the last is 47. The literals 0 47 48 and lastVillage-47 in the
// first test repeat this count and must change with it.
constexpr int kVillages = 48;

fs::path Share(const std::string& path) {
    return server::ShareFolder() / path;
}

TEST(Villages, TheTableListsEveryVillageAndAMapThatReachesOneFurther) {
    harness::TestDatabase database;
    // Gives lowest number, highest number and row count in one string. 48 rows from 0 to 47 leave
    // no gap as long as no number repeats.
    const auto numbers = [&](const std::string& type) {
        return database.Sql(
            "select concat_ws(' ', min(bundle_number), max(bundle_number), count(*)) "
            "from bundle_data where type = '" +
            type + "'");
    };
    EXPECT_EQ(numbers("Village"), "0 47 48");
    EXPECT_EQ(numbers("Map"), "1 3 3");
    EXPECT_EQ(database.Sql("select count(*) from configs where config_values1 like 'lastVillage-47-%'"), "1");

    for (const char* tag : {"village_0r", "village_1r", "village_2r", "mapbundle_00"}) {
        EXPECT_TRUE(fs::exists(Share("package/bundles") / tag)) << tag;
    }
    EXPECT_FALSE(fs::exists(Share("package/bundles/village_3r")));
    const json last = json::parse(engine::Bundle(Share("storage/MapBundle/mapbundle_03")).Manifest());
    // At sixteen sprites a map, maps 0 to 2 account for 3 * 16 = 48 villages, so number 48, one
    // past the last, needs map 3.
    EXPECT_EQ(last.at("mapSprite").size(), 16);
}

TEST(Villages, EachLooksDifferentAndEachBuildingChangesWithLevelAndDamage) {
    std::set<std::string> backdrops;
    for (int number = 0; number < kVillages; ++number) {
        SCOPED_TRACE(number);
        const engine::Bundle bundle(Share("storage/VillageBundel/village_" + std::to_string(number) + "r"));
        const json manifest = json::parse(bundle.Manifest());
        // The insertion reports false when an earlier village has a backdrop with the same bytes,
        // even under another name.
        EXPECT_TRUE(backdrops.insert(bundle.Read(manifest.at("villBack").get<std::string>())).second);

        std::set<std::string> pictures;
        for (const json& building : manifest.at("buildings")) {
            for (const char* state : {"levels", "damaged"}) {
                for (const json& name : building.at(state)) pictures.insert(bundle.Read(name.get<std::string>()));
            }
            // The bars at the top and the bottom of the page hide 150 each.
            EXPECT_GE(building.at("y"), 150);
            EXPECT_LE(building.at("crossY"), 810);
        }
        // Five buildings with four levels in two states make 40 pictures. Equal ones collapse in
        // the set, so a single repeated picture leaves 39 and fails.
        EXPECT_EQ(pictures.size(), 5 * 4 * 2);
    }
}

TEST(Villages, AMistakeInTheArtIsReportedWithItsPlace) {
    Files sources;
    for (const auto& [path, bytes] : ReadFolder(fs::path(TOLLBRISK_ROOT) / "content/villages")) {
        sources["content/villages/" + path] = bytes;
    }
    sources["content/villages/villages.art"] = "village test day cross | a | b | c\n";
    const std::string theme =
        "theme test\n  buildings well well well well well; props oops oops; garnish bush; litter tuft\n"
        "figure test.far\nfigure test.crest\nfigure oops\n  ";
    const std::pair<std::string, std::string> cases[] = {
        {"ball 0 0 5 5 mauve", "test.art:6: unknown colour 'mauve'"},
        {"box 0 0 5 5", "test.art:6: 'box' lacks an argument"},
        {"cyl 0 0 5 0 red", "test.art:6: a solid needs a size"},
        {"put nothing 0 0", "test.art:6: unknown figure 'nothing'"},
        {"put oops 0 0", "'oops' contains itself"},
        {"put bush 0 0\nfigure bush", "figure bush is defined twice"},
        {"put bush 0 0\nvillage test day ring | a | b", "test.art:7: needs names"},
        {"put bush 0 0\nvillage test day ring | a | b | c", "has the theme of the village before it"},
    };
    for (const auto& [step, problem] : cases) {
        sources["content/villages/test.art"] = theme + step;
        Project project(sources);
        project.Load({{"villages", GenerateVillages, nullptr}});
        // Contains lets other problems stand beside the expected one, as one mistake in the art
        // may bring on more.
        EXPECT_THAT(project.problems.Lines(), testing::Contains(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace content
