#pragma once

#include <cstdint>
#include <vector>

namespace game::hooks {

/// The weekly event, as the star total sees it.
class EventStars {
public:
    virtual ~EventStars() = default;

    /// The stars that each top place is worth, from the first down. Empty until they are known.
    virtual std::vector<int64_t> StarsByPlace() const = 0;
};

}  // namespace game::hooks
