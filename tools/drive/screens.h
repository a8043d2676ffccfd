#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/drive/hands.h"

namespace drive {

/// The real screens without a display: drawn by the software renderer, and animated on the scenario's clock.
class Screens {
public:
    /// Unless they are `lookedAt`, pictures are checked but not drawn.
    explicit Screens(bool lookedAt);
    ~Screens();

    /// A window on the game, whose taps are real clicks at the centre of a control.
    std::unique_ptr<Hands> Open(engine::Runtime& runtime, const std::filesystem::path& layouts);
    /// What Qt and QML have warned of since the last call.
    std::vector<std::string> TakeWarnings();

    class Toolkit;

private:
    std::unique_ptr<Toolkit> toolkit;
    bool lookedAt;
};

}  // namespace drive
