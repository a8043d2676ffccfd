#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bundle.h"
#include "engine/task.h"
#include "game/core/logger.h"

namespace game {

class BackendClient;

/// A folder of the storage bucket, and the folder of the app's data in which its files are kept.
struct StorageFolder {
    std::string_view remote;
    std::string_view local;
};

namespace StorageFolders {
inline constexpr StorageFolder Villages{"VillageBundel", "VillageBundel"};
inline constexpr StorageFolder Maps{"MapBundle", "MapBundle"};
inline constexpr StorageFolder Bundles{"Bundle", "offerBanner"};
inline constexpr StorageFolder Pictures{"Png", "offerBanner"};
inline constexpr StorageFolder Cards{"cardLeague", "cardBundle"};
}  // namespace StorageFolders

/// The one place that fetches files from the storage bucket. A file that is already there is not fetched again.
/// None of its tasks throws.
class StorageDownloader {
public:
    enum class Outcome { Loaded, NotDownloaded, Unusable };
    using BundleReader = std::function<void(const engine::Bundle&)>;

    static constexpr int DefaultRetries = 3;

    StorageDownloader(engine::Runtime& runtime, BackendClient& client);

    /// Where a file is kept, whether or not it is there. Throws when the tag is not a plain file name.
    std::filesystem::path LocalPath(StorageFolder folder, std::string_view tag) const;
    bool IsDownloaded(StorageFolder folder, std::string_view tag) const;

    /// The local path of the file, or none when it could not be fetched.
    engine::Task<std::optional<std::filesystem::path>> DownloadBundleFromStorage(StorageFolder folder, std::string tag);

    /// Fetches a bundle, opens it and gives it to `read`. When it does not open, or `read` throws, the file is
    /// deleted and fetched again, at most `retries` times; the reason is logged after `errorPrefix`. A failed
    /// download is not retried.
    engine::Task<Outcome> FetchBundle(StorageFolder folder, std::string tag, BundleReader read,
                                      std::string errorPrefix = "Bundle Loader Error : ", int retries = DefaultRetries);
    /// FetchBundle for a caller that only wants the opened bundle.
    engine::Task<std::optional<engine::Bundle>> OpenBundle(StorageFolder folder, std::string tag);

private:
    std::filesystem::path dataFolder;
    BackendClient& client;
    Logger log;
};

}  // namespace game
