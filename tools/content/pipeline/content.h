#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/pipeline/bundle.h"
#include "tools/content/pipeline/config.h"
#include "tools/content/pipeline/files.h"
#include "tools/content/pipeline/texts.h"

namespace content {

/// Every server gets the content seeds; only a local one gets the rivals.
enum class Seeds { Content, Rivals };

/// All that the game ships and the server serves, in memory. It is read from content/, completed by the features'
/// generators, checked by their rules, and then written out. Adding the same file twice throws.
class Content {
public:
    explicit Content(fs::path sourceFolder) : sourceFolder(std::move(sourceFolder)) {}

    /// The folder content/, for a generator that has sources of its own there.
    const fs::path& SourceFolder() const { return sourceFolder; }

    /// The bundle `folder/tag` of the storage bucket, made on first use. Set its `shipped` to build it into the game.
    Bundle& StorageBundle(const std::string& folder, const std::string& tag);

    /// The text-file bundle, whose slots come from several features.
    Bundle& TextAssets();
    const Bundle& TextAssets() const;

    void AddStorageFile(const std::string& folder, const std::string& tag, std::string bytes);

    /// A file of the game's package, by its path there, such as "files/tips_en.txt".
    void AddPackageFile(const std::string& path, std::string bytes);

    /// An idempotent script named like "30_villages.sql". Scripts run in the order of their names.
    void AddSeed(Seeds set, const std::string& name, std::string sql);

    /// Null when the package has no such file.
    const std::string* PackageFile(const std::string& path) const;

    /// The bundles of one folder of the bucket.
    std::vector<const Bundle*> StorageBundles(const std::string& folder) const;

    /// Whether the bucket holds a file or a bundle `folder/tag`.
    bool InStorage(const std::string& folder, const std::string& tag) const;

    std::vector<ConfigRow> ConfigRows(const std::string& name) const;

    /// Checks what holds for all features alike.
    void Check(Problems& problems) const;

    /// Everything to write, by its path below share/.
    Files Render() const;

    Texts texts;
    std::vector<ConfigRow> configRows;

private:
    void Add(const std::string& path, std::string bytes);

    fs::path sourceFolder;
    Files files;
    std::map<std::string, Bundle> bundlesByPath;
};

}  // namespace content
