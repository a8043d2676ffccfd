/*
 * Lets a game task await a rewarded video and learn how it ended.
 */
#pragma once

#include <string>

#include "engine/task.h"

namespace engine {

/// The rewarded-video network.
class Adverts {
public:
    enum class Outcome { Watched, Skipped, Unavailable };

    virtual ~Adverts() = default;
    virtual Task<Outcome> ShowRewarded(std::string placement) = 0;
};

}  // namespace engine
