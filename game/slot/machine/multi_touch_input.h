#pragma once

#include "game/slot/panels/help_panel.h"

namespace game {

/// Stops auto-spin when more presses land on exactly one spot than a finger could put there.
class MultiTouchInput : public Manager {
public:
    explicit MultiTouchInput(slotManager& hub) : Manager(hub, "MultiTouchInput") {}

    void OnPointer(engine::Pointer pointer) override;

private:
    std::vector<std::pair<float, float>> clickPositions;

    HelpPanel autoClickerDetectPanel{*this, "autoClickerDetectPanel", "icon/robot", "autoClickerTitle",
                                     "autoClickerText"};
};

}  // namespace game
