/*
 * Runs coroutines as fibers that a TaskGroup owns and a TaskHandle only watches. Start runs a task
 * to its first wait; there Wait::Begin leaves the fiber with the clock, and Resume carries on from
 * that point. A fiber's frame is destroyed when the task ends, is cancelled or loses its last
 * owner.
 */
#include "engine/task.h"

#include "engine/clock.h"

namespace engine {
namespace detail {

Fiber::~Fiber() {
    Destroy();
}

std::weak_ptr<Fiber> Fiber::Suspend(std::coroutine_handle<> at) {
    // This may be a nested coroutine, while `frame` stays the outermost one.
    next = at;
    return weak_from_this();
}

void Fiber::Resume() {
    if (!Alive()) return;
    const auto self = shared_from_this();  // The task may empty the group that owns it.
    running = true;
    next.resume();
    running = false;

    if (frame.done() && failure) clock.Report(failure);
    // Carries out a cancellation that came while the task was running, when its frame could not be
    // destroyed.
    if (frame.done() || cancelled) Destroy();
}

void Fiber::Cancel() {
    cancelled = true;
    if (!running) Destroy();
}

void Fiber::Destroy() {
    // The handle is cleared first, so a destructor in the frame that leads back here finds nothing
    // to destroy again.
    if (frame) std::exchange(frame, {}).destroy();
}

}  // namespace detail

namespace {

Task<> CallAfter(Duration delay, std::function<void()> action) {
    co_await RealTime(delay);
    action();
}

}  // namespace

bool TaskHandle::Running() const {
    const auto task = fiber.lock();
    return task && task->Alive();
}

void TaskHandle::Cancel() {
    if (const auto task = fiber.lock()) task->Cancel();
}

TaskHandle TaskGroup::Start(Task<> task) {
    std::erase_if(fibers, [](const auto& fiber) { return !fiber->Alive(); });

    const auto frame = std::exchange(task.frame, {});
    const auto fiber = std::make_shared<detail::Fiber>(clock, frame, frame.promise().failure);
    frame.promise().fiber = fiber.get();
    // Listed before it first runs, so that a CancelAll from within the task reaches it too.
    fibers.push_back(fiber);
    fiber->Resume();
    return TaskHandle(fiber);
}

TaskHandle TaskGroup::After(Duration delay, std::function<void()> action) {
    return Start(CallAfter(delay, std::move(action)));
}

void TaskGroup::CancelAll() {
    // A destructor in a cancelled task may start another one.
    while (!fibers.empty()) {
        // The list is moved out because cancelling may add to `fibers` during the loop.
        for (const auto& fiber : std::exchange(fibers, {})) fiber->Cancel();
    }
}

void Wait::Begin(detail::Fiber& fiber, std::coroutine_handle<> caller) {
    clock = &fiber.clock;
    began = clock->Now();
    // A length of zero or less waits for a frame instead.
    fiber.clock.Wake(fiber.Suspend(caller), length > 0us ? kind : Kind::Frame, length);
}

Duration Wait::await_resume() const {
    return clock->Now() - began;
}

// A condition that already holds ends this without waiting a frame.
Task<> Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace engine
