#pragma once

#include <array>
#include <string>

namespace game {

/// The otter adds to the coins of a raid, the lion to those of an attack, and the cow may block an attack.
/// The numbers are those of the public statistics row.
enum class PetKind { Otter = 1, Lion = 2, Cow = 3 };

inline constexpr std::array allPets{PetKind::Otter, PetKind::Lion, PetKind::Cow};

/// A pet's place in `allPets` and in the gallery.
constexpr size_t IndexOf(PetKind kind) {
    return static_cast<size_t>(kind) - 1;
}

/// As it is saved.
enum class PetState { Locked = 0, Egg = 1, Hatched = 2 };

/// From the least lively to the liveliest.
enum class PetPose { Egg, Asleep, Awake };

/// The word by which a screen tells the poses apart.
std::string NameOf(PetPose pose);

/// The name of a pet's picture, which is square.
std::string PetPicture(PetKind kind, PetPose pose = PetPose::Awake);

}  // namespace game
