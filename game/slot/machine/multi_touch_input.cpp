/*
 * Records where each press lands and, when one spot has been hit too often, stops auto-spin and
 * shows a notice.
 */
#include "game/slot/machine/multi_touch_input.h"

#include "game/core/config/game_config.h"
#include "game/slot/machine/spin_turn.h"

namespace game {

void MultiTouchInput::OnPointer(engine::Pointer pointer) {
    if (pointer.phase != engine::Pointer::Phase::Down) return;
    // Without a threshold every press would count as a machine's.
    const int suspiciousTouchCount = SlotConfig::Read(Prefs()).suspiciousTouches;
    if (suspiciousTouchCount <= 0) return;

    constexpr size_t window = 134;
    // A full window is emptied at once, so counting starts again from zero.
    if (clickPositions.size() >= window) clickPositions.clear();
    clickPositions.emplace_back(pointer.x, pointer.y);
    // The press just added counts too: with a threshold of 5, the sixth at identical coordinates
    // triggers.
    if (std::ranges::count(clickPositions, clickPositions.back()) <= suspiciousTouchCount) return;

    Log("AutoClicker Mouse Detected!");
    MessageSet("AutoClicker Detected!");
    Get<SpinTurn>().StopAutoSpin();
    autoClickerDetectPanel.Show();
}

}  // namespace game
