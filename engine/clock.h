#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/task.h"

namespace engine {

/// The time that tasks wait on. It moves only when its owner advances it, so a run can be repeated exactly, and
/// can go as fast as the machine allows.
class Clock {
public:
    /// `onFailure` hears the message of each exception that leaves a task.
    explicit Clock(std::function<void(std::string_view)> onFailure) : onFailure(std::move(onFailure)) {}

    /// Real time since the clock was made.
    Duration Now() const { return real; }
    /// Stops or restarts game time.
    void SetPaused(bool value) { paused = value; }
    /// One frame: wakes each timed wait at its own instant, then the tasks that wait for a frame.
    void Advance(Duration step);

    void Wake(std::weak_ptr<detail::Fiber> fiber, Wait::Kind kind, Duration after);
    void Report(const std::exception_ptr& failure) const;

private:
    /// Keyed by the instant, then by the order in which the waits began.
    using Timers = std::map<std::pair<std::chrono::microseconds, uint64_t>, std::weak_ptr<detail::Fiber>>;

    bool WakeNextTimer(std::chrono::microseconds limit);
    void MoveTo(std::chrono::microseconds instant);

    std::function<void(std::string_view)> onFailure;
    std::chrono::microseconds real{};
    std::chrono::microseconds game{};
    bool paused = false;
    uint64_t waitsBegun = 0;
    Timers realTimers;
    Timers gameTimers;
    std::vector<std::weak_ptr<detail::Fiber>> frameWaiters;
};

}  // namespace engine
