#pragma once

namespace game::hooks {

/// The Golden Way, as the reward calendar sees it.
class GoldenSeason {
public:
    virtual ~GoldenSeason() = default;
    virtual bool SeasonRunning() const = 0;
};

}  // namespace game::hooks
