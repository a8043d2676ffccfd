#pragma once

#include <utility>

namespace engine {

/// Runs an action when the scope is left: by its end, by an exception, or because its task was cancelled.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

/// Raises a busy flag for the rest of the scope, so that no way out leaves it stuck.
inline auto Raise(bool& flag) {
    flag = true;
    return ScopeExit([&flag] { flag = false; });
}

}  // namespace engine
