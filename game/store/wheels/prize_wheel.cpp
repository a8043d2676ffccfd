/*
 * Draws a stop as a whole number of slot steps and turns the wheel to it. Draw settles the slot
 * without moving anything, so an owner can book the prize before Rotate plays the motion.
 */
#include "game/store/wheels/prize_wheel.h"

#include <cmath>

#include "game/slot/sound_manager.h"

namespace game {
namespace {

constexpr float fullTurn = 360;
constexpr const char* soundWheelRot = "wheel_turn";

}  // namespace

PrizeWheel::PrizeWheel(const Manager& owner, ui::Place place, std::string_view name, WheelProfile profile)
    : Group(place, name), owner(owner), profile(profile) {
    items.Resize(profile.slots);
}

WheelStop PrizeWheel::Draw() {
    const auto draw = [this] { return owner.Random().Range(profile.rMin, profile.rMax); };
    int steps = draw();
    if (profile.redrawsRepeat && steps % profile.slots == lastN) steps = draw();
    lastN = steps % profile.slots;
    return {steps, lastN};
}

engine::Task<> PrizeWheel::Rotate(WheelStop stop) {
    const auto& sounds = owner.Get<SoundManager>();
    sounds.LoopEffect(soundWheelRot);
    rotaryBlur.Flash(profile.rTime / 2);

    // Forgetting the whole turns made so far keeps every turn going the same way round.
    rotary.SetTurn(std::fmod(rotary.Turn(), fullTurn));
    // With 8 slots, 43 steps make -1935 degrees: five full rounds and three slots, which matches
    // slot 43 % 8 = 3 from Draw.
    const float angle = -fullTurn * static_cast<float>(stop.steps) / static_cast<float>(profile.slots);
    co_await rotary.TurnTo(angle, profile.rTime, profile.easeType);

    sounds.StopEffect(soundWheelRot);
    sounds.PlayEffect("win");
    stopped.Play();
}

void PrizeWheel::Rest() {
    owner.Get<SoundManager>().StopEffect(soundWheelRot);
    rotary.SetTurn(0);
}

}  // namespace game
