#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct BundleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A content bundle, read whole: a zip of "manifest.json", pictures and texts. It is data, never code.
class Bundle {
public:
    /// What the name of a picture inside a bundle begins with. The bundle's file, "#" and the entry follow.
    static constexpr std::string_view pictureScheme = "bundle:";

    /// Throws BundleError when the file is missing, damaged or too large, has no manifest, or holds an entry whose
    /// name is not a plain file name.
    explicit Bundle(std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }
    const std::string& Manifest() const { return Read("manifest.json"); }
    bool Has(std::string_view entry) const { return entries.contains(entry); }
    /// Throws BundleError when there is no such entry.
    const std::string& Read(std::string_view entry) const;
    /// The name under which a picture widget shows the entry, good for as long as the file stays. Throws like Read.
    std::string Picture(std::string_view entry) const;

private:
    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace engine
