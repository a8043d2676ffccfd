#pragma once

#include <fmt/core.h>

namespace engine {
class Runtime;
}

namespace game {

/// Writes formatted lines to the runtime's log, for the objects that are not components.
class Logger {
public:
    explicit Logger(const engine::Runtime& runtime) : runtime(runtime) {}

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        Write(format, fmt::make_format_args(args...));
    }

private:
    void Write(fmt::string_view format, fmt::format_args args) const;

    const engine::Runtime& runtime;
};

}  // namespace game
