/*
 * Runs the timers of waiting tasks in order of their due instants, moving time to each instant
 * before its task resumes. Real and game time advance together, except that game time stands still
 * while paused.
 */
#include "engine/clock.h"

namespace engine {
namespace {

void Resume(const std::weak_ptr<detail::Fiber>& waiter) {
    if (const auto fiber = waiter.lock()) fiber->Resume();
}

}  // namespace

void Clock::Advance(Duration step) {
    const auto end = real + step;
    while (WakeNextTimer(end)) {
    }
    MoveTo(end);
    // The list is emptied first, so a task that waits for another frame gets the next one, not
    // this one again.
    for (const auto& waiter : std::exchange(frameWaiters, {})) Resume(waiter);
}

void Clock::Wake(std::weak_ptr<detail::Fiber> fiber, Wait::Kind kind, Duration after) {
    switch (kind) {
        case Wait::Kind::RealTime: realTimers[{real + after, waitsBegun++}] = std::move(fiber); break;
        case Wait::Kind::GameTime: gameTimers[{game + after, waitsBegun++}] = std::move(fiber); break;
        case Wait::Kind::Frame: frameWaiters.push_back(std::move(fiber)); break;
    }
}

void Clock::Report(const std::exception_ptr& failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        onFailure(error.what());
    }
}

bool Clock::WakeNextTimer(std::chrono::microseconds limit) {
    Timers* earliest = nullptr;
    // The largest order number lets a timer due exactly at the limit still count.
    Timers::key_type due{limit, UINT64_MAX};
    const auto consider = [&](Timers& timers, std::chrono::microseconds lag) {
        if (timers.empty()) return;
        const auto [instant, order] = timers.begin()->first;
        if (const Timers::key_type key{instant + lag, order}; key < due) {
            due = key;
            earliest = &timers;
        }
    };
    consider(realTimers, 0us);
    // The lag turns game instants into real ones: with real at 10s and game at 7s, a game timer
    // for 8s is due at 11s.
    if (!paused) consider(gameTimers, real - game);
    if (!earliest) return false;

    MoveTo(due.first);
    // Taken out of the map before resuming, since the task may begin new waits.
    Resume(earliest->extract(earliest->begin()).mapped());
    return true;
}

void Clock::MoveTo(std::chrono::microseconds instant) {
    if (!paused) game += instant - real;
    real = instant;
}

}  // namespace engine
