#pragma once

#include <fmt/core.h>

#include <functional>

#include "tools/drive/verbs.h"

namespace soak {

/// Plays scenario lines and keeps them, so that whatever happened can be played again from a file.
class Recorder {
public:
    explicit Recorder(drive::Options options) : world(std::move(options)) {}

    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        const std::string line = fmt::format(format, std::forward<Args>(args)...);
        scenario += line + '\n';
        drive::Perform(world, drive::ReadStep(line));
        if (afterEach) afterEach();
    }
    const std::string& Scenario() const { return scenario; }

    drive::World world;
    /// Runs after each line, for what follows the game as it plays.
    std::function<void()> afterEach;

private:
    std::string scenario;
};

}  // namespace soak
