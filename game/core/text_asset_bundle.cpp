/*
 * Turns a downloaded bundle into text tables and frame pictures, and runs the fetch that leads
 * there. The storage downloader calls back with the bundle, the manifest decides which file fills
 * each slot, and the finished set goes to the caller's function.
 */
#include "game/core/text_asset_bundle.h"

#include "engine/runtime.h"
#include "game/core/backend/storage_downloader.h"
#include "game/core/config/game_config.h"
#include "game/core/game.h"
#include "game/core/json.h"

namespace game {

TextAssetBundleManager TextAssetBundleManager::Read(const engine::Bundle& bundle) {
    const Json manifest = Json::Parse(bundle.Manifest());
    // The manifest must name the very file it came in, so a bundle stored under another tag is
    // refused before any slot is read.
    if (manifest["name"].As<std::string>() != bundle.File().filename()) {
        throw engine::BundleError("Failed to load Text Asset Bundle");
    }
    const auto text = [&](std::string_view slot) {
        // A null slot gives an empty text, while a slot that names a file has to be readable.
        return manifest[slot].IsNull() ? std::string() : bundle.Read(manifest[slot].As<std::string>());
    };
    TextAssetBundleManager assets{.petAsset1 = text("petAsset1"),
                                  .petAsset2 = text("petAsset2"),
                                  .petAsset3 = text("petAsset3"),
                                  .walletAsset = text("walletAsset"),
                                  .badWordAsset = text("badWordAsset"),
                                  .vipDataAsset = text("vipDataAsset"),
                                  .videoData = text("videoData")};
    for (const std::string& frame : manifest["frameList"].As<std::vector<std::string>>()) {
        assets.frameList.push_back(bundle.Picture(frame));
    }
    return assets;
}

// The function object is taken by value, so the coroutine owns it while it waits; the game is only
// referenced and must outlive the task.
engine::Task<bool> FetchTextAssets(Game& game, std::function<void(const TextAssetBundleManager&)> handOut) {
    using Outcome = StorageDownloader::Outcome;
    const Logger log(game.runtime);
    const std::string assetTag = GameConfig::Read(game.runtime.prefs).textBundleTag;
    const auto read = [&](const engine::Bundle& bundle) {
        log("✅ Text Asset ready and loading: {}", assetTag);
        // The set is read completely first, so a broken bundle throws before handOut sees any of
        // it.
        handOut(TextAssetBundleManager::Read(bundle));
    };
    const Outcome outcome = co_await game.Storage().FetchBundle(StorageFolders::Bundles, assetTag, read,
                                                                " Text Asset Bundle Loader Error :  ");
    switch (outcome) {
        case Outcome::Loaded: log(" Text Asset Bundle Loader End "); break;
        case Outcome::NotDownloaded: log("❌ Failed to get asset: {}", assetTag); break;
        case Outcome::Unusable: log(" Text Asset Bundle Loader 3 Error "); break;
    }
    co_return outcome == Outcome::Loaded;
}

}  // namespace game
