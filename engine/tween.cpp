/*
 * Bends linear progress along a chosen curve, and drives a callback with it frame by frame until
 * the time is up.
 */
#include "engine/tween.h"

namespace engine {

float Eased(Ease ease, float progress) {
    constexpr float overshoot = 0.9f;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InQuad: return progress * progress;
        case Ease::OutQuad: return 1 - left * left;
        // The halves meet at progress 0.5, where both give 0.5.
        case Ease::InOutQuad: return progress < 0.5f ? 2 * progress * progress : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::OutBack: return 1 - (overshoot + 1) * left * left * left + overshoot * left * left;
    }
    return progress;
}

Task<> Tween(Duration length, Ease ease, std::function<void(float)> step) {
    // A length of zero skips the loop, and with it the division, and leaves the single call with
    // 1.
    for (Duration passed; passed < length; passed += co_await NextFrame()) {
        step(Eased(ease, static_cast<float>(passed.Seconds() / length.Seconds())));
    }
    step(1);
}

}  // namespace engine
