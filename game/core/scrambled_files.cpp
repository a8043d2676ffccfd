/*
 * Stores small texts encrypted under one key in the data folder, through a strict pair that throws
 * and a lenient pair that wraps it, logs the failure and carries on.
 */
#include "game/core/scrambled_files.h"

#include "engine/files.h"
#include "engine/runtime.h"
#include "game/core/mire_utility.h"

namespace game {

ScrambledFiles::ScrambledFiles(const engine::Runtime& runtime, std::string encryptionKey)
    : folder(runtime.folders.data), encryptionKey(std::move(encryptionKey)), log(runtime) {}

void ScrambledFiles::Write(std::string_view fileName, std::string_view data) const {
    engine::WriteFile(folder / fileName, MireUtility::Encrypt(data, encryptionKey));
}

// Absence is tested first, so that none means only a missing file and a failed read is reported as
// an error.
std::optional<std::string> ScrambledFiles::Read(std::string_view fileName) const {
    if (!exists(folder / fileName)) return std::nullopt;
    const std::optional<std::string> scrambled = engine::ReadFile(folder / fileName);
    if (!scrambled) throw std::runtime_error("the file cannot be read");
    return MireUtility::Decrypt(*scrambled, encryptionKey);
}

void ScrambledFiles::Delete(std::string_view fileName) const {
    // With an error code, remove does not throw: a missing file and a failed removal both pass
    // silently.
    std::error_code ignored;
    remove(folder / fileName, ignored);
}

void ScrambledFiles::SaveEncryptedToFile(std::string_view fileName, std::string_view data) const {
    try {
        Write(fileName, data);
        log("[MireUtility] ✅ Data saved to file: {}", fileName);
    } catch (const std::exception& error) {
        log("[MireUtility] ❌ Failed to save data to file {}: {}", fileName, error.what());
    }
}

// None stands here for a missing file and for a failed read alike; a caller that must tell them
// apart needs Read.
std::optional<std::string> ScrambledFiles::LoadEncryptedFromFile(std::string_view fileName) const {
    try {
        return Read(fileName);
    } catch (const std::exception& error) {
        log("[MireUtility] ❌ Failed to load data from file {}: {}", fileName, error.what());
        return std::nullopt;
    }
}

}  // namespace game
