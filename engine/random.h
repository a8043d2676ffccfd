#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <stdexcept>

namespace engine {

/// The game's one source of chance. The same seed gives the same draws with any compiler and library.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// From `bottom` up to but not including `top`. An empty range gives its bottom.
    int Range(int bottom, int top) { return static_cast<int>(Range64(bottom, top)); }
    int64_t Range64(int64_t bottom, int64_t top);
    /// From `bottom` to `top`, both included.
    float Between(float bottom, float top);

    /// One of the items. Throws when there is none.
    template <class Items>
    auto& Pick(Items& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return items[static_cast<size_t>(Range64(0, std::ssize(items)))];
    }

    /// Fixes a coming draw, for tests. A value outside that draw's range is moved to its nearer end.
    void Force(int64_t value) { forced.push_back(value); }

private:
    uint64_t Next();
    int64_t TakeForced();

    uint64_t state;
    std::deque<int64_t> forced;
};

}  // namespace engine
