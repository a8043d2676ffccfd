/*
 * Moves whole files between disk and byte strings, and offers the small text helpers that the rest
 * of the pipeline uses. ReadFolder loads a tree through ReadFile, and WriteIfChanged uses ReadFile
 * to compare before it writes. A failed read or write throws, so no caller goes on with half a
 * file.
 */
#include "tools/content/pipeline/files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace content {

std::string ReadFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since its size was taken throws here, instead of ending in zero bytes.
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteIfChanged(const fs::path& path, std::string_view bytes) {
    if (fs::is_regular_file(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes) return;
    fs::create_directories(fs::absolute(path).parent_path());
    // Lies beside the target, because a rename replaces a file in one step only within one file
    // system.
    const fs::path temporary = path.string() + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes and can fail, so the state is tested after it and before the
    // rename.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(temporary, path);
}

Files ReadFolder(const fs::path& folder) {
    Files files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        // generic_string uses "/" on every platform, as the split by "/" in Assemble needs.
        files.emplace(entry.path().lexically_relative(folder).generic_string(), ReadFile(entry.path()));
    }
    return files;
}

bool IsPlainName(std::string_view name) {
    // isalnum is undefined for negative values, hence the unsigned char.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && !name.starts_with('.') && std::all_of(name.begin(), name.end(), allowed);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // Added even when empty, so the result always has a piece, and Lines may call back() on it.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Lines(std::string_view text) {
    auto lines = Split(text, '\n');
    // "a\n" gives one line, "a\n\n" two, and an empty text none.
    if (lines.back().empty()) lines.pop_back();
    for (auto& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

}  // namespace content
