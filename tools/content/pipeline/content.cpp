/*
 * Keeps plain files and bundles in two maps by output path, and joins them with the texts and the
 * configuration script in Render. Plain files pass through Add, which refuses a path that is
 * taken, while bundles are made on demand and shared. A path used in both maps is therefore found
 * only by Check, which should run before Render, where the bundle would replace the file.
 */
#include "tools/content/pipeline/content.h"

#include <fmt/core.h>

#include <stdexcept>

namespace content {
namespace {

constexpr auto kTextAssetsFolder = "Bundle";
constexpr auto kTextAssetsTag = "textassets_1";
constexpr auto kConfigSeedPath = "seed/content/50_configs.sql";

std::string StoragePath(const std::string& folder, const std::string& tag) {
    return fmt::format("storage/{}/{}", folder, tag);
}

bool IsSeedName(const std::string& name) {
    // The first character that is no digit must be at index 2, so exactly two digits lead:
    // "30_villages.sql" passes, "3_a.sql" and "100_a.sql" do not. The fixed width makes the order
    // of names the order of numbers.
    return IsPlainName(name) && name.find_first_not_of("0123456789") == 2 && name[2] == '_' && name.ends_with(".sql");
}

}  // namespace

Bundle& Content::StorageBundle(const std::string& folder, const std::string& tag) {
    // try_emplace makes a bundle only for a new path. A std::map does not move its elements, so
    // the reference stays valid while others are added.
    return bundlesByPath.try_emplace(StoragePath(folder, tag), tag).first->second;
}

Bundle& Content::TextAssets() {
    return StorageBundle(kTextAssetsFolder, kTextAssetsTag);
}

const Bundle& Content::TextAssets() const {
    // Throws when the bundle was never made, which is why Assemble calls the other overload first.
    return bundlesByPath.at(StoragePath(kTextAssetsFolder, kTextAssetsTag));
}

void Content::AddStorageFile(const std::string& folder, const std::string& tag, std::string bytes) {
    if (!IsPlainName(folder) || !IsPlainName(tag)) throw std::runtime_error(tag + " is no plain file name");
    Add(StoragePath(folder, tag), std::move(bytes));
}

void Content::AddPackageFile(const std::string& path, std::string bytes) {
    Add("package/" + path, std::move(bytes));
}

void Content::AddSeed(Seeds set, const std::string& name, std::string sql) {
    if (!IsSeedName(name)) throw std::runtime_error("a seed is named like 30_villages.sql, not " + name);
    Add((set == Seeds::Content ? "seed/content/" : "seed/rivals/") + name, std::move(sql));
}

void Content::Add(const std::string& path, std::string bytes) {
    // Render writes the configuration script to this path, so no seed may take it.
    if (path == kConfigSeedPath || !files.emplace(path, std::move(bytes)).second) {
        throw std::runtime_error(path + " is made twice");
    }
}

const std::string* Content::PackageFile(const std::string& path) const {
    const auto found = files.find("package/" + path);
    return found == files.end() ? nullptr : &found->second;
}

std::vector<const Bundle*> Content::StorageBundles(const std::string& folder) const {
    std::vector<const Bundle*> bundles;
    // The empty tag leaves a slash at the end, so "storage/Bundle/" does not match a folder named
    // Bundle2.
    const std::string prefix = StoragePath(folder, "");
    for (const auto& [path, bundle] : bundlesByPath) {
        if (path.starts_with(prefix)) bundles.push_back(&bundle);
    }
    return bundles;
}

bool Content::InStorage(const std::string& folder, const std::string& tag) const {
    const auto path = StoragePath(folder, tag);
    return files.contains(path) || bundlesByPath.contains(path);
}

std::vector<ConfigRow> Content::ConfigRows(const std::string& name) const {
    auto rows = configRows;
    std::erase_if(rows, [&](const ConfigRow& row) { return row.name != name; });
    return rows;
}

void Content::Check(Problems& problems) const {
    for (const auto& [path, bundle] : bundlesByPath) {
        problems.Require(!files.contains(path), path, "is both a bundle and a plain file");
        bundle.Check(path, problems);
    }
    for (const auto& row : configRows) CheckConfigRow(row, problems);
}

Files Content::Render() const {
    // Fills a copy, so the content itself stays unchanged.
    Files output = files;
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        output[fmt::format("package/texts/{}.txt", kLanguages[language])] = texts.LanguageFile(language);
    }
    for (const auto& [path, bundle] : bundlesByPath) {
        const std::string& zip = output[path] = bundle.Zip();
        // Only the tag is kept: storage/Bundle/textassets_1 is copied to
        // package/bundles/textassets_1.
        if (bundle.shipped) output["package/bundles/" + fs::path(path).filename().string()] = zip;
    }
    output[kConfigSeedPath] = ConfigSeed(configRows);
    return output;
}

}  // namespace content
