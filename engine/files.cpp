/*
 * Reads and replaces whole files, and checks names that are to become file names. ReadFile reports
 * failure by its result, WriteFile by an exception. Both hold the stream in a File, which closes
 * it on each way out.
 */
#include "engine/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file = Open(path, "rb");
    if (error || !file) return std::nullopt;

    std::string bytes(size, '\0');
    // An empty file passes, as 0 bytes read equals its size; one that shrank since it was measured
    // does not.
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Lies in the target's own folder, so that the rename stays within one file system.
    const auto draft = std::filesystem::path(path) += ".part";

    const File file = Open(draft, "wb");
    // Writing no bytes would return 0 and look like a failure. The flush comes before the sync,
    // which covers only what has left the C buffer.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && ::fdatasync(::fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

bool IsPlainFileName(std::string_view name) {
    constexpr size_t longest = 200;
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    // Barring a leading dot also rules out "." and "..".
    return !name.empty() && name.size() <= longest && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), plain);
}

}  // namespace engine
