/*
 * Publishes files on the test player's simulated network and downloads them through the game's
 * storage, checking what is left on disk. The fixture builds on CoreTest, whose player owns the
 * game, the network and the settings. A test publishes first, may then spoil a request or damage
 * the local copy, and awaits the result last.
 */
#include "engine/files.h"
#include "game/core/backend/storage_downloader.h"
#include "game/core/text_asset_bundle.h"
#include "tests/core/player.h"
#include "tools/content/pipeline/bundle.h"

namespace game {
namespace {

struct StorageTest : CoreTest {
    // The tag in the settings has to equal the name the bundle is published under, since
    // FetchTextAssets is given no tag by its caller.
    void PublishTextAssets() {
        content::Bundle bundle("texts_1");
        bundle.AddTable("badWordAsset", "darn");
        bundle.AddFile("frame.svg", "<svg/>");
        bundle.SetListSlot("frameList", {"frame.svg"});
        Publish("Bundle/texts_1", bundle.Zip());
        sam.runtime.prefs.SetString("pTextAssetBundleTag", "texts_1");
    }
    auto Download(const char* tag) {
        return sam.Await(storage.DownloadBundleFromStorage(StorageFolders::Pictures, tag));
    }

    StorageDownloader& storage = sam.game->Storage();
};

TEST_F(StorageTest, AFileIsFetchedOnceAndAFailureLeavesNone) {
    Publish("Png/icon", "picture");
    sam.network.Spoil(Fault::Lose, "icon");
    EXPECT_FALSE(Download("icon"));
    EXPECT_FALSE(storage.IsDownloaded(StorageFolders::Pictures, "icon"));
    EXPECT_EQ(Download("icon"), sam.runtime.folders.data / "offerBanner/icon");
    // With the network off, only the copy on disk can answer the third request.
    sam.network.online = false;
    EXPECT_EQ(engine::ReadFile(Download("icon").value()), "picture");
}

TEST_F(StorageTest, ATagCannotLeadOutOfItsFolder) {
    Publish("Png/icon", "picture");
    // One good download first shows that the refusals below come from the tags and not from the
    // folder.
    ASSERT_TRUE(Download("icon"));
    for (const char* tag : {"", "..", "../prefs.json", "/etc/passwd"}) EXPECT_FALSE(Download(tag)) << tag;
}

TEST_F(StorageTest, ADamagedBundleIsFetchedAgain) {
    PublishTextAssets();
    // The broken file lies where a finished download would, so its presence alone must not count
    // as success.
    engine::WriteFile(storage.LocalPath(StorageFolders::Bundles, "texts_1"), "cut short");
    TextAssetBundleManager assets;
    EXPECT_TRUE(sam.Await(FetchTextAssets(*sam.game, [&](const auto& fetched) { assets = fetched; })));
    EXPECT_EQ(assets.badWordAsset, "darn");
    EXPECT_THAT(assets.frameList, testing::ElementsAre(testing::EndsWith("#frame.svg")));
}

TEST_F(StorageTest, AFailingHandOutIsGivenUpAfterFourTriesAndAFailedDownloadAtOnce) {
    PublishTextAssets();
    int handOuts = 0;
    const auto refuse = [&](const TextAssetBundleManager&) {
        ++handOuts;
        throw std::runtime_error("bad table");
    };
    // The dropped request fails the first fetch before anything is handed out, so the count stays
    // 0. The second fetch gets the bundle, and its four refused hand-outs are the whole count.
    sam.network.Spoil(Fault::Drop, "texts_1");
    EXPECT_FALSE(sam.Await(FetchTextAssets(*sam.game, refuse)));
    EXPECT_EQ(handOuts, 0);
    EXPECT_FALSE(sam.Await(FetchTextAssets(*sam.game, refuse)));
    EXPECT_EQ(handOuts, 4);
}

}  // namespace
}  // namespace game
