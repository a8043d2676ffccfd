#pragma once

#include "tools/content/villages/canvas.h"
#include "tools/content/villages/library.h"

namespace content::villages {

constexpr size_t kVillagesPerPack = 16;
constexpr size_t kVillagesPerStrip = 4;
constexpr int kStripHeight = 800;
constexpr int kStopPitch = kStripHeight / kVillagesPerStrip;

/// Where the island of a village floats, from the bottom left of the first strip that `index` counts from.
Point MapStop(size_t index);

/// A stretch of sea with the way across it. Strips are numbered from the bottom of the whole map.
std::string DrawStrip(const Library& library, size_t strip);
/// The icon of a place that has no village yet.
std::string DrawUnknownIcon(const Library& library, bool locked);
/// The stepping stones between two icons, from left to right.
std::string DrawWay(const Library& library);

}  // namespace content::villages
