/*
 * Moves the save record between memory and the slot's file: saving turns it into JSON for
 * ScrambledFiles to write, loading parses what ScrambledFiles reads.
 */
#include "game/core/save/encrypted_save_load_manager.h"

#include "game/core/scrambled_files.h"

namespace game {
namespace {

std::string_view FileOf(SaveSlot slot) {
    return slot == SaveSlot::New ? "nsd.json" : "encryptedSaveData.json";
}

}  // namespace

bool EncryptedSaveLoadManager::SaveData(const MainSaveData& save, SaveSlot slot) const {
    try {
        // The member text keeps each string field's JSON between calls, so only changed strings
        // are escaped again.
        files.Write(FileOf(slot), text.Of(save));
        return true;
    } catch (const std::exception& error) {
        log("Error saving Encrypted data: {}", error.what());
        return false;
    }
}

std::optional<MainSaveData> EncryptedSaveLoadManager::LoadData(SaveSlot slot) const {
    try {
        if (const std::optional<std::string> text = files.Read(FileOf(slot))) {
            // Throws if the text is no JSON object, which ends as none below.
            const MainSaveData save = MainSaveData::FromJson(*text);
            log("Encrypted Data loaded successfully!");
            return save;
        }
        log("No Encrypted data file found.");
    } catch (const std::exception& error) {
        log("Error loading Encrypted data: {}", error.what());
    }
    // Missing and unreadable files both end here; only the log tells them apart.
    return std::nullopt;
}

void EncryptedSaveLoadManager::DeleteSave() const {
    for (const SaveSlot slot : {SaveSlot::Old, SaveSlot::New}) files.Delete(FileOf(slot));
}

}  // namespace game
