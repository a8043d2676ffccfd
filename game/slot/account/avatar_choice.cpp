/*
 * Both buttons go through Step, which calls onStep and then shows the neighbouring face.
 */
#include "game/slot/account/avatar_choice.h"

#include "game/slot/avatars.h"

namespace game {

AvatarChoice::AvatarChoice(ui::Place place)
    : avatarObject(place, "avatarObject"),
      nextButton(place, "nextButton", [this] { Step(1); }),
      preButton(place, "preButton", [this] { Step(-1); }) {}

void AvatarChoice::Show(int shown) {
    const int count = AvatarListManager::Count();
    // With 30 faces, -1 gives (-1 + 30) % 30 = 29, and 30 gives 0.
    index = (shown % count + count) % count;
    avatarObject.Set(AvatarListManager::Picture(index));
}

void AvatarChoice::Step(int step) {
    if (onStep) onStep();
    Show(index + step);
}

}  // namespace game
