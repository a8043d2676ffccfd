#pragma once

#include <functional>

#include "engine/scene.h"

namespace game {

/// A face to choose, with the two buttons that step round all of them. Its widgets lie in the place that it is given,
/// where the layout `slot/account/AvatarStepper` shows them.
class AvatarChoice {
public:
    explicit AvatarChoice(ui::Place place);

    /// Shows the face of any index, taken round into the range of faces.
    void Show(int index);
    int Index() const { return index; }

    /// Hears a press of either button before the face changes.
    std::function<void()> onStep;

private:
    void Step(int step);

    int index = 0;
    ui::Picture avatarObject;
    ui::Button nextButton;
    ui::Button preButton;
};

}  // namespace game
