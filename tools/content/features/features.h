#pragma once

#include <vector>

#include "tools/content/pipeline/assemble.h"

namespace content {

/// Every feature that generates or checks content. Generators run in this order.
std::vector<Feature> Features();

}  // namespace content
