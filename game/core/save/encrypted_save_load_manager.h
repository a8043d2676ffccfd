#pragma once

#include <optional>

#include "game/core/logger.h"
#include "game/core/save/main_save_data.h"
#include "game/core/save/save_text.h"

namespace game {

class ScrambledFiles;

/// The file of earlier versions, which is only ever deleted, and the file in use.
enum class SaveSlot { Old, New };

/// Keeps the save record in its scrambled local file. Failures are logged, never thrown.
class EncryptedSaveLoadManager {
public:
    EncryptedSaveLoadManager(const engine::Runtime& runtime, const ScrambledFiles& files)
        : files(files), log(runtime) {}

    /// Gives whether the file now holds the record. If not, it holds what it held before.
    bool SaveData(const MainSaveData& save, SaveSlot slot = SaveSlot::New) const;
    /// None when the file is missing or unreadable.
    std::optional<MainSaveData> LoadData(SaveSlot slot = SaveSlot::New) const;
    /// Deletes the files of both slots.
    void DeleteSave() const;

private:
    const ScrambledFiles& files;
    Logger log;
    mutable SaveText text;
};

}  // namespace game
