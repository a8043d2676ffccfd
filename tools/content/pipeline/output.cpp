/*
 * Brings a share folder into line with a map of files, and tells the build what to watch. Stray
 * files go first, then the files are written, then the art link is set. The stamp gets a Make rule
 * beside it, with one escaped word for each path.
 */
#include "tools/content/pipeline/output.h"

namespace content {
namespace {

constexpr const char* kOwnedFolders[] = {"package", "storage", "seed/content", "seed/rivals"};
constexpr auto kArtLink = "package/art";

void RemoveStrays(const fs::path& share, const fs::path& folder, const Files& wanted) {
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // is_directory follows links, so the art link inside package/ is no stray, and by default
        // the walk does not enter it.
        if (!entry.is_directory() && !wanted.contains(entry.path().lexically_relative(share).generic_string())) {
            strays.push_back(entry.path());
        }
    }
    // Removal waits for the end of the walk, which may not see a folder's changes reliably.
    for (const auto& stray : strays) fs::remove(stray);
}

void Link(const fs::path& link, const fs::path& target) {
    if (fs::is_symlink(link) && fs::read_symlink(link) == target) return;
    fs::remove(link);
    fs::create_directory_symlink(target, link);
}

std::string MakeWord(const fs::path& path) {
    std::string word;
    for (const char c : fs::absolute(path).string()) {
        if (c == ' ' || c == '#') word += '\\';
        word.append(c == '$' ? 2 : 1, c);
    }
    return word;
}

}  // namespace

void WriteShare(const fs::path& share, const Files& files, const fs::path& artFolder) {
    for (const char* folder : kOwnedFolders) {
        fs::create_directories(share / folder);
        RemoveStrays(share, share / folder, files);
    }
    for (const auto& [path, bytes] : files) WriteIfChanged(share / path, bytes);
    Link(share / kArtLink, fs::absolute(artFolder));
}

void WriteStamp(const fs::path& stamp, const std::vector<fs::path>& folders) {
    std::string rule = MakeWord(stamp) + ":";
    for (const auto& folder : folders) {
        if (!fs::is_directory(folder)) continue;
        // Folders are listed too, since a folder's time changes when an entry comes or goes.
        rule += " \\\n " + MakeWord(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) rule += " \\\n " + MakeWord(entry.path());
    }
    WriteIfChanged(stamp.string() + ".d", rule + "\n");
    WriteIfChanged(stamp, "");
    fs::last_write_time(stamp, fs::file_time_type::clock::now());
}

}  // namespace content
