#pragma once

#include "game/slot/rewards.h"

namespace game {

/// What tells one prize wheel from another.
struct WheelProfile {
    int slots;
    /// A turn is a whole number of slots, from rMin up to but not including rMax. All slots are equally likely when
    /// that span is a multiple of their number.
    int rMin;
    int rMax;
    engine::Duration rTime;
    engine::Ease easeType = engine::Ease::OutCubic;
    /// Draws once more when the slot is that of the turn before. The second draw stands.
    bool redrawsRepeat = false;

    constexpr bool Fair() const { return (rMax - rMin) % slots == 0; }
};

/// Where a turn ends.
struct WheelStop {
    int steps = 0;
    int slot = 0;
};

/// The one prize wheel. Its owner fills `items`, draws, pays what was drawn, and then turns the wheel to show it.
/// Its layout is store/PrizeWheel.
class PrizeWheel : public ui::Group {
public:
    PrizeWheel(const Manager& owner, ui::Place place, std::string_view name, WheelProfile profile);

    WheelStop Draw();
    /// Turns to the stop with the wheel's sound, and marks the slot when it rests.
    engine::Task<> Rotate(WheelStop stop);
    /// Puts slot 0 back under the pointer, and silences a turn that was cancelled.
    void Rest();

    /// One for each slot, clockwise. A slot needs no picture.
    ui::List<RewardView> items{*this, "items"};

private:
    const Manager& owner;
    const WheelProfile profile;
    int lastN = 0;

    ui::Motion rotary{*this, "rotary"};
    ui::Panel rotaryBlur{*this, "rotaryBlur"};
    ui::Cue stopped{*this, "stopped"};
};

}  // namespace game
