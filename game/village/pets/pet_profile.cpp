/*
 * Ties each pet to its texts, its art and its members in the save and the config, and builds pose
 * names and picture paths.
 */
#include "game/village/pets/pet_profile.h"

namespace game {

const PetProfile& ProfileOf(PetKind kind) {
    using Save = MainSaveData;
    // Rows stand in the order of IndexOf; swapping two would make each pet read and write the
    // other's saved values.
    static constexpr std::array<PetProfile, allPets.size()> profiles{{
        {"Otter", "otter", "petNameOtter", "petTitleOtter", &Save::StateOtter, &Save::LevelOtter, &Save::XpOtter,
         &Save::TimeOtter, &ConfigSaveData::petUnlockOtter},
        {"Lion", "lion", "petNameLion", "petTitleLion", &Save::StateLion, &Save::LevelLion, &Save::XpLion,
         &Save::TimeLion, &ConfigSaveData::petUnlockLion},
        {"Cow", "cow", "petNameCow", "petTitleCow", &Save::StateCow, &Save::LevelCow, &Save::XpCow, &Save::TimeCow,
         &ConfigSaveData::petUnlockCow},
    }};
    return profiles.at(IndexOf(kind));
}

std::string NameOf(PetPose pose) {
    constexpr std::array names{"egg", "asleep", "awake"};
    return names.at(static_cast<size_t>(pose));
}

// The lion gives "pet/lion_asleep" when asleep and plain "pet/lion" when awake. The endings follow
// the order of PetPose.
std::string PetPicture(PetKind kind, PetPose pose) {
    constexpr std::array endings{"_egg", "_asleep", ""};
    return std::string("pet/").append(ProfileOf(kind).art).append(endings.at(static_cast<size_t>(pose)));
}

}  // namespace game
