#pragma once

#include "engine/random.h"
#include "tools/soak/recorder.h"

namespace soak {

/// A seeded player who sees only what can be pressed, and presses it.
class Bot {
public:
    Bot(Recorder& recorder, uint64_t seed, bool buys) : recorder(recorder), random(seed), buys(buys) {}

    /// One action of any kind.
    void Wander();
    /// One action toward the next village. False when there is nothing left to spin or build.
    bool Progress();
    /// Gets back to the spin button from wherever the game stands. Throws when the screen is stuck.
    void Recover();

private:
    bool InMainScene() const;
    bool Free() const;
    bool AtMachine() const;
    /// One step toward paying for a building. False when the coins reach none.
    bool Build();
    std::vector<ui::Widget*> Choices() const;
    /// Presses the first reachable control whose path contains one of the parts, tried in their order.
    bool PressFirst(std::initializer_list<std::string_view> parts);
    void Use(const ui::Widget& control);
    void StepHome();

    Recorder& recorder;
    engine::Random random;
    bool buys;
};

}  // namespace soak
