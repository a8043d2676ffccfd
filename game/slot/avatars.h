#pragma once

#include <string>

namespace game {

/// The faces that players choose from, by the index that saves and rows store.
namespace AvatarListManager {

enum class AvatarType { Girl, Boy };

int Count();
/// An index from another player's row may be anything; one out of range gives the first face.
std::string Picture(int index);
/// Which kind of generated name the face goes with.
AvatarType TypeOf(int index);

}  // namespace AvatarListManager
}  // namespace game
