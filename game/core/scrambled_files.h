#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/logger.h"

namespace game {

/// Small scrambled files in the app's data folder.
class ScrambledFiles {
public:
    ScrambledFiles(const engine::Runtime& runtime, std::string encryptionKey);

    /// Replaces the file whole or not at all. Throws when it cannot.
    void Write(std::string_view fileName, std::string_view data) const;
    /// None when there is no such file. Throws when there is one that cannot be read or unscrambled.
    std::optional<std::string> Read(std::string_view fileName) const;
    void Delete(std::string_view fileName) const;

    /// Write and Read for callers that carry on regardless: a failure is only logged.
    void SaveEncryptedToFile(std::string_view fileName, std::string_view data) const;
    std::optional<std::string> LoadEncryptedFromFile(std::string_view fileName) const;

private:
    std::filesystem::path folder;
    std::string encryptionKey;
    Logger log;
};

}  // namespace game
