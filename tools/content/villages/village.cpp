/*
 * Looks up the blocks that one village names in the library, layers their colours into palettes,
 * and draws the village's plot, buildings, machine and icon as SVG text. A Village has to be built
 * first, since the drawing functions read its spotlit palette and several also its theme or
 * buildings. Each drawing works on its own canvas, with a painter that holds its own copy of the
 * palette, so soot, grey or daylight set for one picture never reaches the next.
 */
#include "tools/content/villages/village.h"

#include <algorithm>

#include "tools/content/villages/painter.h"

namespace content::villages {
namespace {

constexpr std::array<double, kLevels> kGrowth{0.8, 0.91, 0.96, 1};
constexpr int kMachineWidth = 440, kMachineHeight = 480;
constexpr double kSilhouette = 6;
constexpr double kSootShare = 0.27;

void SetColours(Palette& palette, const Step& step) {
    for (const auto& [name, value] : step.options) {
        // A name that is already a lamp stays one, so a theme can recolour it in a "paints" step
        // and it still shines.
        const bool shines = step.verb == "lamps" || palette.lamps.contains(name);
        (shines ? palette.lamps : palette.paints)[name] = palette.Unlit(value);
    }
}

void SetColours(Palette& palette, const Block& block) {
    for (const Step& step : block.steps)
        if (step.verb == "paints" || step.verb == "lamps") SetColours(palette, step);
}

/// How many earlier villages have the same theme.
size_t EarlierVisits(const Library& library, size_t number) {
    // Counts only the entries before this one: a theme at places 0, 3 and 7 of the list gives 0, 1
    // and 2.
    const auto& all = library.Villages();
    return size_t(std::count_if(all.begin(), all.begin() + long(number), [&](const Block& other) {
        return other.heading.Word(0) == all[number].heading.Word(0);
    }));
}

void DrawRuin(Painter& painter, const Village& village) {
    // The building has just been drawn sooty and with dark glass. Rubble and fire must not be, so
    // the painter gets the plain palette back. It is left that way, which is why the ruin comes
    // last.
    painter.damaged = false;
    painter.palette = village.spotlit;
    painter.Put("rubble", At({}));
    // The fire burns at the heart of the building but no higher than 95: a heart at (10, 130) puts
    // it at (22, 95).
    painter.Put("blaze", At({painter.heart.x + 12, std::min(painter.heart.y, 95.0)}));
}

}  // namespace

Palette BasePalette(const Library& library) {
    Palette palette;
    SetColours(palette, library.Get("palette", "base"));
    SetColours(palette, library.Get("palette", "map"));
    return palette;
}

std::vector<Point> Points(const Step& step) {
    std::vector<Point> points;
    for (const std::string& pair : step.arguments) {
        // "12,40" gives the point (12, 40), while "12" or "1,2,3" throws with the place of the
        // step.
        const auto numbers = Pieces(pair, ',');
        if (numbers.size() != 2) throw std::runtime_error(step.origin + ": a point is x,y");
        points.push_back({ParseNumber(numbers[0]), ParseNumber(numbers[1])});
    }
    return points;
}

// The heading's first three words name the theme, the light and the layout. The members are
// references and pointers into the library, which must outlive the village. The entry has to stay
// declared before the three blocks that are looked up through it.
Village::Village(const Library& library, size_t number)
    : library(library),
      number(number),
      entry(library.Villages().at(number)),
      theme(library.Get("theme", entry.heading.Word(0))),
      light(library.Get("light", entry.heading.Word(1))),
      layout(library.Get("layout", entry.heading.Word(2))),
      palette(BasePalette(library)) {
    // Later colours replace earlier ones: the village's own heading wins over its theme, and the
    // theme over the light. Daylight is read after all three, since any of them may set it.
    SetColours(palette, light);
    SetColours(palette, theme);
    SetColours(palette, entry.heading);
    palette.daylight = palette.Unlit("daylight");
    spotlit = palette;
    spotlit.daylight = Mix(palette.daylight, kWhite, 0.7);

    const size_t visit = EarlierVisits(library, number);
    mirrored = visit % 2 == 1;
    // Each visit starts further along the theme's list, which changes both the choice and the places.
    const auto& choice = theme.Get("buildings").arguments;
    const auto places = Points(layout.Get("plots"));
    // The theme may offer more than five buildings, but the layout must have exactly five plots,
    // because the copy below fills a fixed array.
    if (choice.size() < kBuildings || places.size() != kBuildings)
        throw std::runtime_error(entry.heading.origin + ": needs five buildings and five plots");
    std::ranges::copy(places, plots.begin());
    for (size_t i = 0; i < kBuildings; ++i) {
        // Adding one less than the list's size for each visit moves the start back by one, round
        // the end. With seven choices, the first visit takes 0 to 4, the second 6, 0, 1, 2, 3 and
        // the third 5, 6, 0, 1, 2. As the list has at least five entries, no entry is taken twice
        // in one village.
        buildings[i] = &library.Get("building", choice[(i + visit * (choice.size() - 1)) % choice.size()]);
    }
}

std::string DrawBuilding(const Village& village, int building, int level, bool damaged) {
    Canvas canvas(kBuildingSize, kBuildingSize);
    Painter painter(village.library, canvas, village.spotlit);
    painter.level = level;
    painter.damaged = damaged;
    painter.palette.soot = damaged ? kSootShare : 0;
    if (damaged) painter.palette.lamps["glass"] = kInk;
    // Levels count from 1: level 1 is drawn at 0.8 of full size, and level 0 throws.
    canvas.Placed(At(kBuildingFoot, kGrowth.at(size_t(level - 1))), [&] {
        canvas.Glow({10, -4}, 60 + 11 * level, 36, kInk, damaged ? 0.75 : 0.42);
        const auto& garnish = village.theme.Get("garnish").arguments;
        // Even buildings have their garnish on the left, odd ones on the right. A short garnish
        // list is used again from its start: with two entries, building 3 takes the second.
        const double side = building % 2 == 0 ? 1 : -1;
        if (level == 2 || level == 3)
            painter.Put(garnish.at(size_t(building) % garnish.size()), At({-70 * side, 2}, 0.9));
        canvas.Silhouetted(kSilhouette, [&] {
            painter.Put(village.buildings.at(size_t(building))->heading.Word(0), At({}, 1, damaged ? 3 : 0));
        });
        // A damaged building ends here, so even one of the top level goes without its finishing
        // piece.
        if (damaged) return DrawRuin(painter, village);
        if (level == kLevels) painter.Put("finished", At({}, side));
    });
    return canvas.Svg();
}

std::string DrawPlot(const Village& village) {
    Canvas canvas(kBuildingSize, kBuildingSize);
    Painter(village.library, canvas, village.spotlit).Put("plot", At(kBuildingFoot));
    return canvas.Svg();
}

std::string DrawMachine(const Village& village) {
    Canvas canvas(kMachineWidth, kMachineHeight);
    Painter painter(village.library, canvas, village.spotlit);
    painter.palette.daylight = kWhite;
    // Heights count from the bottom, so this is the top left corner, while the trim is placed from
    // the bottom left.
    painter.Put("machine", At({0, kMachineHeight}));
    canvas.Silhouetted(5, [&] { painter.Put("machine.trim", At({})); });
    canvas.Silhouetted(5, [&] { painter.Put(village.Themed("crest"), At({kMachineWidth / 2.0, 404})); });
    return canvas.Svg();
}

std::string DrawIcon(const Village& village, bool locked) {
    Canvas canvas(kIconSize, kIconSize);
    Painter painter(village.library, canvas, village.spotlit);
    painter.palette.grey = locked;
    const auto& props = village.theme.Get("props");
    canvas.Placed(At(kIconFoot), [&] {
        canvas.Silhouetted(5, [&] { painter.Put("isle", At({})); });
        painter.Put(props.Word(0), At({-60, 4}, 0.6));
        painter.Put(props.Word(1), At({62, 2}, 0.55));
        // This is the first building after the theme's list has been turned, so a later visit to
        // the same theme starts from another entry of the list.
        canvas.Silhouetted(4.5, [&] { painter.Put(village.buildings[0]->heading.Word(0), At({0, -2}, 0.68)); });
    });
    return canvas.Svg();
}

}  // namespace content::villages
