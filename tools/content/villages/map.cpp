/*
 * Draws the map's pictures, each on a fresh canvas that is returned as SVG text. DrawStrip paints
 * in layers: sea, waves, then the shallows of each stop with an islet or a sight opposite, and
 * last the stepping stones, which must lie on top. Strips drawn separately still join, because the
 * sea colour and the way at a shared edge come out the same from both sides.
 */
#include "tools/content/villages/map.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "tools/content/villages/painter.h"
#include "tools/content/villages/village.h"

namespace content::villages {
namespace {

constexpr double kFirstStop = kIconFoot.y;
constexpr double kSwing = 115;
constexpr int kStepsPerStop = 10;
constexpr size_t kSeas = 5, kSights = 4;
constexpr size_t kStripsPerPack = kVillagesPerPack / kVillagesPerStrip;

/// The way winds from side to side and turns at each village.
Point OnWay(double stops) {
    // Stop 0 lies 115 left of the centre, stop 1 as far to the right, and 0.5 in the middle. The
    // swing repeats every two stops, so a strip must hold an even number of them for the next one
    // to carry on at the same x.
    return {kPageWidth / 2.0 - kSwing * std::cos(stops * std::numbers::pi), kFirstStop + stops * kStopPitch};
}

/// The colour of the sea at the lower edge of a strip.
Rgb Sea(const Palette& palette, size_t strip) {
    const auto ofPack = [&](size_t pack) { return palette(fmt::format("sea{}", pack % kSeas)); };
    // Strip 5 is in pack 1 and lies a quarter of the way from sea1 to sea2; pack 5 wraps round to
    // sea0.
    const size_t pack = strip / kStripsPerPack;
    return Mix(ofPack(pack), ofPack(pack + 1), double(strip % kStripsPerPack) / kStripsPerPack);
}

/// An islet that hints at the village across the water.
void DrawIslet(Canvas& canvas, const Village& village, Point place) {
    Painter painter(village.library, canvas, village.spotlit);
    // Lamps are looked up before paints and skip daylight and haze, so the cloud stays white in
    // any village's light.
    painter.palette.lamps["cloud"] = kWhite;
    painter.Put("map.islet", At(place));
    painter.Put(village.theme.Get("props").Word(0), At(place + Point{-12, 4}, 0.75));
    painter.Put(village.theme.Get("garnish").Word(0), At(place + Point{16, -2}, 0.7));
}

}  // namespace

Point MapStop(size_t index) {
    return OnWay(double(index));
}

std::string DrawStrip(const Library& library, size_t strip) {
    Canvas canvas(kPageWidth, kStripHeight);
    Painter painter(library, canvas, BasePalette(library));
    canvas.Fade(Polygon({{-1, -1}, {kPageWidth + 1, -1}, {kPageWidth + 1, kStripHeight + 1}, {-1, kStripHeight + 1}}),
                Sea(painter.palette, strip + 1), Sea(painter.palette, strip));
    painter.Put("map.waves", At({}));
    for (size_t i = 0; i < kVillagesPerStrip; ++i) {
        const size_t number = strip * kVillagesPerStrip + i;
        const Point stop = MapStop(i);
        const double away = i % 2 == 0 ? 1 : -1;
        const Point across{kPageWidth / 2.0 + away * 185, stop.y - 20};
        painter.Put("map.shallows", At(stop));
        // Numbers 1, 4, 7 and so on show a sight even where a village exists. The size test also
        // keeps Village from being built past the end of the list.
        if (number < library.Villages().size() && number % 3 != 1)
            DrawIslet(canvas, Village(library, number), across);
        else
            painter.Put(fmt::format("map.sight{}", number / 3 % kSights), At(across, away));
    }
    // The next village's shallows and the way run past the edges, so that neighbouring strips join.
    painter.Put("map.shallows", At(MapStop(kVillagesPerStrip)));
    // Strip 0 has nothing below it, so its stones start at the first stop.
    for (int step = strip == 0 ? 0 : -kStepsPerStop; step <= int(kVillagesPerStrip) * kStepsPerStop; ++step)
        painter.Put("map.step", At(OnWay(double(step) / kStepsPerStop)));
    return canvas.Svg();
}

std::string DrawUnknownIcon(const Library& library, bool locked) {
    Canvas canvas(kIconSize, kIconSize);
    Painter painter(library, canvas, BasePalette(library));
    painter.palette.grey = locked;
    painter.Put("map.unknown", At(kIconFoot));
    return canvas.Svg();
}

std::string DrawWay(const Library& library) {
    Canvas canvas(200, 40);
    Painter(library, canvas, BasePalette(library)).Put("map.way", At({}));
    return canvas.Svg();
}

}  // namespace content::villages
