#include <gmock/gmock.h>

#include "game/hooks/destinations.h"
#include "game/hooks/event_edits.h"
#include "game/hooks/event_stars.h"
#include "game/hooks/features.h"
#include "game/hooks/golden_season.h"
#include "game/hooks/profile_cards.h"
#include "game/hooks/progress_hook.h"
#include "game/hooks/purchase_gifts.h"
#include "game/hooks/score_taker.h"
#include "game/hooks/team_news.h"
#include "game/hooks/weekly_challenge.h"
#include "game/hooks/word_filter.h"
#include "tools/drive/verbs.h"

namespace game::hooks {
namespace {

/// Every key of an enumeration, up to its last.
template <class Key>
std::vector<Key> KeysUpTo(Key last) {
    std::vector<Key> keys;
    for (int key = 0; key <= static_cast<int>(last); ++key) keys.push_back(static_cast<Key>(key));
    return keys;
}

/// The main scene as the game puts it together, reached from a cold start. A hook that no room fills is a feature
/// that never starts, a button that opens nothing, or a caller that finds nobody.
class MainSceneTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new drive::World({});
        drive::Perform(*world, {.where = "cold start", .line = "start", .verb = "start"});
    }
    static void TearDownTestSuite() { delete std::exchange(world, nullptr); }

    static engine::Scene& Scene() { return *world->Current().Runtime().CurrentScene(); }

    static drive::World* world;
};

drive::World* MainSceneTest::world = nullptr;

TEST_F(MainSceneTest, EveryFeatureHasItsStart) {
    const auto& starts = Scene().Get<FeatureStarts>();
    for (const Feature feature : KeysUpTo(Feature::WeeklyEvent)) {
        EXPECT_TRUE(starts.Has(feature)) << "feature " << static_cast<int>(feature);
    }
}

TEST_F(MainSceneTest, EveryDestinationOpensSomething) {
    const auto& destinations = Scene().Get<Destinations>();
    for (const Destination destination : KeysUpTo(Destination::VillageShop)) {
        EXPECT_TRUE(destinations.Has(destination)) << "destination " << static_cast<int>(destination);
    }
}

TEST_F(MainSceneTest, EveryEditOfTheOperatorHasAnEvent) {
    const auto& edits = Scene().Get<EventEdits>();
    for (const EventEdit edit : KeysUpTo(EventEdit::TaskCancel)) {
        EXPECT_TRUE(edits.contains(edit) && edits.at(edit)) << "edit " << static_cast<int>(edit);
    }
}

TEST_F(MainSceneTest, EveryInterfaceHasItsManager) {
    const engine::Scene& scene = Scene();
    EXPECT_NE(scene.Find<EventStars>(), nullptr);
    EXPECT_NE(scene.Find<GoldenSeason>(), nullptr);
    EXPECT_NE(scene.Find<ProfileCards>(), nullptr);
    EXPECT_NE(scene.Find<ProgressHook<TaskItemType>>(), nullptr);
    EXPECT_NE(scene.Find<ProgressHook<MissionType>>(), nullptr);
    EXPECT_NE(scene.Find<PurchaseGifts>(), nullptr);
    EXPECT_NE(scene.Find<TeamNews>(), nullptr);
    EXPECT_NE(scene.Find<WeeklyChallenge>(), nullptr);
    EXPECT_NE(scene.Find<WordFilter>(), nullptr);

    const auto& takers = scene.Get<ScoreTakers>();
    EXPECT_NE(takers.league, nullptr);
    EXPECT_NE(takers.miniLeague, nullptr);
    EXPECT_NE(takers.duel, nullptr);
}

}  // namespace
}  // namespace game::hooks
