/*
 * Runs the hand-out of a downloaded text bundle to its receivers when one of them fails. The
 * fixture publishes the bundle and signs the player in, the test adds a failing receiver and
 * starts the manager, and the wait leaves time for the repeat. The player level must then hold the
 * bundle's frames.
 */
#include "engine/files.h"
#include "game/slot/bundle_manager.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/slot_manager.h"
#include "tests/core/player.h"
#include "tools/content/pipeline/bundle.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// The main scene's text-file bundle, with the player level as its only other receiver.
struct HandOut : CoreTest {
    void SetUp() override {
        content::Bundle bundle("texts_1");
        bundle.AddTable("vipDataAsset", "100-5-6-1\n200-5-6-1\n300-5-6-2\n");
        bundle.AddFile("first.svg", "<svg/>");
        bundle.AddFile("second.svg", "<svg/>");
        bundle.SetListSlot("frameList", {"first.svg", "second.svg"});
        Publish("Bundle/texts_1", bundle.Zip());
        // The tag must name the published bundle, and both are in place before the test calls
        // OnStart.
        sam.runtime.prefs.SetString("pTextAssetBundleTag", "texts_1");
        ASSERT_TRUE(sam.SignIn());
    }

    // The level keeps the package's table until the bundle's comes.
    const bool packaged =
        (engine::WriteFile(sam.runtime.folders.package / "files/player_levels.txt", "100-5-6-1\n"), true);
    // Members are built in this order and before SetUp runs, so the packaged table is already on
    // disk when the level is added.
    engine::Scene scene{sam.runtime};
    slotManager& hub = scene.Add<slotManager>(scene, *sam.game);
    MainPages& pages = hub.Add<MainPages>();
    BundleManager& bundles = hub.Add<BundleManager>();
    VipManager& levels = hub.Add<VipManager>();
};

TEST_F(HandOut, ARepeatAfterALaterReceiverFailedReplacesTheFrames) {
    int handOuts = 0;
    // The count rises before the throw, so a total of 2 means one failed hand-out and one complete
    // repeat.
    bundles.AddReceiver([&](const TextAssetBundleManager&) {
        if (++handOuts == 1) throw std::runtime_error("a receiver after the player level fails once");
    });
    bundles.OnStart();
    sam.Wait(2s);

    ASSERT_EQ(handOuts, 2);
    EXPECT_EQ(levels.TopLevel(), 1);
    EXPECT_THAT(levels.FrameOf(0), testing::EndsWith("#first.svg"));
    EXPECT_THAT(levels.FrameOf(1), testing::EndsWith("#second.svg"));
}

}  // namespace
}  // namespace game
