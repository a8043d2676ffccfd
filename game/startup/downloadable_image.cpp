/*
 * Fetches a picture from storage and shows it, with one download at a time.
 */
#include "game/startup/downloadable_image.h"

#include "engine/runtime.h"
#include "game/core/backend/storage_downloader.h"
#include "game/core/game.h"

namespace game {

void DownloadableImage::Load(std::string imageTag) {
    if (imageTag.empty()) return game.runtime.Log("⚠️ imageTag is empty. Skipping download.");
    // Stops the earlier download, so that an older picture cannot arrive late and replace the
    // newer one.
    download.Cancel();
    download = Start(Download(std::move(imageTag)));
}

engine::Task<> DownloadableImage::Download(std::string imageTag) {
    const Logger log(game.runtime);
    // Held until the coroutine ends, whichever way it returns.
    const auto spinner = loading.Hold();
    const auto path = co_await game.Storage().DownloadBundleFromStorage(StorageFolders::Pictures, imageTag);
    if (!path) co_return log("❌ Failed to download image: {}", imageTag);
    offerImage.Set("file:" + path->string());
    log("✅ Loaded image successfully: {}", path->string());
}

}  // namespace game
