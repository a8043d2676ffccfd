/*
 * Keeps files of the storage bucket on local disk and opens them as bundles. FetchBundle asks
 * DownloadBundleFromStorage for a path, gives the opened bundle to the caller's reader, and
 * deletes the file before another round. The file on disk is the only record of what has been
 * fetched, so its mere presence decides whether the network is used.
 */
#include "game/core/backend/storage_downloader.h"

#include "engine/files.h"
#include "engine/runtime.h"
#include "game/core/backend/backend_client.h"

namespace game {
namespace {

constexpr const char* Bucket = "tollbrisk";

}  // namespace

StorageDownloader::StorageDownloader(engine::Runtime& runtime, BackendClient& client)
    : dataFolder(runtime.folders.data), client(client), log(runtime) {}

std::filesystem::path StorageDownloader::LocalPath(StorageFolder folder, std::string_view tag) const {
    // Tags come from the server, and must not lead out of the folder.
    if (!engine::IsPlainFileName(tag)) throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", tag));
    return dataFolder / folder.local / tag;
}

bool StorageDownloader::IsDownloaded(StorageFolder folder, std::string_view tag) const {
    std::error_code ignored;
    // The name check comes first because LocalPath throws for a name that is not plain. With the
    // error code, a failing file system query reads as false.
    return engine::IsPlainFileName(tag) && exists(LocalPath(folder, tag), ignored);
}

engine::Task<std::optional<std::filesystem::path>> StorageDownloader::DownloadBundleFromStorage(StorageFolder folder,
                                                                                                std::string tag) {
    try {
        // Inside the try block, so that a bad tag ends as none, like a failed download.
        const std::filesystem::path path = LocalPath(folder, tag);
        if (IsDownloaded(folder, tag)) {
            log("File already exists at: {}. Skipping download.", path.string());
            co_return path;
        }
        const std::string bytes = co_await client.Download(Bucket, fmt::format("{}/{}", folder.remote, tag));
        engine::WriteFile(path, bytes);
        log("Bundle downloaded and saved to: {}", path.string());
        co_return path;
    } catch (const std::exception& error) {
        log("❌ Failed to download from storage: {}", error.what());
        co_return std::nullopt;
    }
}

engine::Task<StorageDownloader::Outcome> StorageDownloader::FetchBundle(StorageFolder folder, std::string tag,
                                                                        BundleReader read, std::string errorPrefix,
                                                                        int retries) {
    for (int repeatCount = 0;; ++repeatCount) {
        const auto path = co_await DownloadBundleFromStorage(folder, tag);
        if (!path) co_return Outcome::NotDownloaded;
        try {
            read(engine::Bundle(*path));
            co_return Outcome::Loaded;
        } catch (const std::exception& error) {
            log("{}{}", errorPrefix, error.what());
        }
        // The count starts at 0, so 3 retries allow four reads and three deletions. The copy that
        // failed last stays on disk.
        if (repeatCount >= retries) co_return Outcome::Unusable;
        std::error_code ignored;
        // Without the removal, the next round would find the file present and read the same bad
        // copy again.
        remove(*path, ignored);
    }
}

engine::Task<std::optional<engine::Bundle>> StorageDownloader::OpenBundle(StorageFolder folder, std::string tag) {
    std::optional<engine::Bundle> opened;
    // The reader writes to a local of this coroutine, which stays alive while the call is awaited.
    // Whatever the outcome, a bundle that was not read leaves it empty.
    co_await FetchBundle(folder, std::move(tag), [&opened](const engine::Bundle& bundle) { opened = bundle; });
    co_return opened;
}

}  // namespace game
