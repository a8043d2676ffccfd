#pragma once

#include <string_view>

#include "game/core/save/main_save_data.h"
#include "game/startup/config_save_data.h"
#include "game/village/pets/pet.h"

namespace game {

/// All that tells one pet from another: its words, its art, and where its values are kept.
struct PetProfile {
    std::string_view name;
    std::string_view art;
    std::string_view nameTag;
    std::string_view descriptionTag;
    int MainSaveData::*state;
    int MainSaveData::*level;
    int64_t MainSaveData::*xp;
    std::string MainSaveData::*awakeUntil;
    int ConfigSaveData::*unlockLevel;
};

const PetProfile& ProfileOf(PetKind kind);

}  // namespace game
