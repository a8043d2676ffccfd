#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. After a crash it holds the old bytes or the new, never a part.
/// Throws when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a name from outside may be used as a file name: letters, digits, "_", "-" and ".", with no "." in front.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
