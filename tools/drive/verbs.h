#pragma once

#include "tools/drive/world.h"

namespace drive {

/// Carries out one step. Throws Failure when it does not go as written. docs/testing.md lists the verbs.
void Perform(World& world, const Step& step);

}  // namespace drive
