#pragma once

#include <functional>

#include "engine/task.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, OutBack };

/// The eased progress for a linear progress from 0 to 1. OutBack overshoots 1 on its way.
float Eased(Ease ease, float progress);

/// Calls `step` with the eased progress once a frame, in real time: with 0 at once, and with exactly 1 at the end.
Task<> Tween(Duration length, Ease ease, std::function<void(float)> step);

}  // namespace engine
