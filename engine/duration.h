#pragma once

#include <chrono>

namespace engine {

/// A length of time on the engine's clock. Any chrono duration converts to it, `0.39s` included.
class Duration : public std::chrono::microseconds {
public:
    constexpr Duration() : std::chrono::microseconds(0) {}
    template <class Rep, class Period>
    constexpr Duration(std::chrono::duration<Rep, Period> other)
        : std::chrono::microseconds(std::chrono::round<std::chrono::microseconds>(other)) {}

    constexpr std::chrono::microseconds Ticks() const { return *this; }
    constexpr double Seconds() const { return std::chrono::duration<double>(Ticks()).count(); }
};

}  // namespace engine

// Every wait in the game is written with a unit: 150ms, 0.39s, 1h.
using namespace std::chrono_literals;
