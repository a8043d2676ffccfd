#pragma once

#include "engine/clock.h"
#include "engine/task.h"

namespace engine {

/// A result that a callback delivers and tasks await: the bridge from the host's world to the rules'.
/// Copies share the one result. The first one set holds, and waiting tasks go on at the clock's next step.
template <class T>
class Completion {
public:
    void Set(T value) const {
        if (Done()) return;
        state->value.emplace(std::move(value));
        WakeAll();
    }
    void Fail(std::exception_ptr failure) const {
        if (Done()) return;
        state->failure = std::move(failure);
        WakeAll();
    }
    bool Done() const { return state->value || state->failure; }

    bool await_ready() const { return Done(); }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) const {
        state->waiting.push_back(caller.promise().fiber->Suspend(caller));
    }
    T await_resume() const {
        if (state->failure) std::rethrow_exception(state->failure);
        return *state->value;
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
        std::vector<std::weak_ptr<detail::Fiber>> waiting;
    };

    void WakeAll() const {
        for (const auto& waiter : std::exchange(state->waiting, {})) {
            if (const auto fiber = waiter.lock()) fiber->clock.Wake(fiber, Wait::Kind::RealTime, {});
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
