#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/duration.h"

namespace engine {

class Clock;

namespace detail {

/// One started task with everything it is awaiting. It waits for one thing at a time, and whoever can end that wait
/// holds it weakly, so a cancelled fiber is simply never woken.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(Clock& clock, std::coroutine_handle<> frame, const std::exception_ptr& failure)
        : clock(clock), frame(frame), next(frame), failure(failure) {}
    Fiber(const Fiber&) = delete;
    ~Fiber();

    /// Notes where to go on, and gives the reference by which to wake the fiber.
    std::weak_ptr<Fiber> Suspend(std::coroutine_handle<> at);
    void Resume();
    /// A fiber that cancels itself runs on to its next wait, and ends there.
    void Cancel();
    bool Alive() const { return frame && !cancelled; }

    Clock& clock;

private:
    void Destroy();

    std::coroutine_handle<> frame;
    std::coroutine_handle<> next;
    const std::exception_ptr& failure;
    bool running = false;
    bool cancelled = false;
};

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine. It does nothing until it is awaited, or started in a TaskGroup.
/// Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Caller>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) noexcept {
        frame.promise().fiber = caller.promise().fiber;
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().Take();
    }

private:
    friend class TaskGroup;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Refers to a started task, in order to stop it early. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}

    bool Running() const;
    void Cancel();

private:
    std::weak_ptr<detail::Fiber> fiber;
};

/// Owns started tasks, and cancels those that still run when it ends.
class TaskGroup {
public:
    explicit TaskGroup(Clock& clock) : clock(clock) {}
    TaskGroup(const TaskGroup&) = delete;
    ~TaskGroup() { CancelAll(); }

    /// Runs the task at once, up to its first wait. An exception that leaves it is logged and ends only that task.
    TaskHandle Start(Task<> task);
    /// The same for a task whose result nobody needs.
    template <class T>
    TaskHandle Start(Task<T> task) {
        return Start(Discard(std::move(task)));
    }
    /// Calls `action` after a real-time delay.
    TaskHandle After(Duration delay, std::function<void()> action);
    void CancelAll();

private:
    template <class T>
    static Task<> Discard(Task<T> task) {
        co_await task;
    }

    Clock& clock;
    std::vector<std::shared_ptr<detail::Fiber>> fibers;
};

/// A wait on the clock. Made by RealTime, GameTime and NextFrame.
class [[nodiscard]] Wait {
public:
    enum class Kind { RealTime, GameTime, Frame };
    constexpr Wait(Kind kind, Duration length) : kind(kind), length(length) {}

    bool await_ready() const noexcept { return false; }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) {
        Begin(*caller.promise().fiber, caller);
    }
    /// The real time that has passed.
    Duration await_resume() const;

private:
    void Begin(detail::Fiber& fiber, std::coroutine_handle<> caller);

    Kind kind;
    Duration length;
    const Clock* clock = nullptr;
    Duration began;
};

/// Passes whether or not the game is paused. A wait of no length lasts until the next frame.
constexpr Wait RealTime(Duration length) {
    return {Wait::Kind::RealTime, length};
}
/// Stands still while the game is paused.
constexpr Wait GameTime(Duration length) {
    return {Wait::Kind::GameTime, length};
}
constexpr Wait NextFrame() {
    return {Wait::Kind::Frame, {}};
}
/// Tests the condition now, and then once a frame until it holds.
Task<> Until(std::function<bool()> condition);

}  // namespace engine
