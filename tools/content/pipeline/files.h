#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace fs = std::filesystem;

/// Bytes by file name or relative path.
using Files = std::map<std::string, std::string>;

std::string ReadFile(const fs::path& path);

/// Replaces the file in one step, so that a running game never reads half of it. An equal file is left untouched.
void WriteIfChanged(const fs::path& path, std::string_view bytes);

/// Every file below a folder by its relative path, hidden files aside. A missing folder is empty.
Files ReadFolder(const fs::path& folder);

/// Whether the name can be used as a file name as it stands: letters, digits, "_", "-" and inner dots.
bool IsPlainName(std::string_view name);

/// Splits at every separator, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

/// The lines of a text, without their line ends.
std::vector<std::string> Lines(std::string_view text);

}  // namespace content
