#pragma once

#include <array>

#include "tools/content/villages/canvas.h"
#include "tools/content/villages/library.h"

namespace content::villages {

constexpr int kPageWidth = 540, kPageHeight = 960;
constexpr int kBuildings = 5;
constexpr int kBuildingSize = 240;
/// Where a building touches the ground, from the bottom left of its picture.
constexpr Point kBuildingFoot{120, 42};
constexpr int kIconSize = 200;
constexpr Point kIconFoot{100, 60};

/// One village of the list, with its theme, light and layout looked up.
struct Village {
    Village(const Library& library, size_t number);

    /// The name of one of the theme's own figures, such as "meadow.far".
    std::string Themed(std::string_view figure) const { return theme.heading.Word(0) + '.' + std::string(figure); }

    const Library& library;
    size_t number;
    const Block& entry;
    const Block& theme;
    const Block& light;
    const Block& layout;
    Palette palette;  ///< For the scenery.
    Palette spotlit;  ///< For the buildings, which stay bright at night.
    bool mirrored = false;
    std::array<const Block*, kBuildings> buildings{};
    std::array<Point, kBuildings> plots{};  ///< From the bottom left of the page.
};

/// The colours that themes, lights and villages start from.
Palette BasePalette(const Library& library);
/// The arguments of a step, each "x,y".
std::vector<Point> Points(const Step& step);

std::string DrawBackdrop(const Village& village);
std::string DrawBuilding(const Village& village, int building, int level, bool damaged);
std::string DrawPlot(const Village& village);
std::string DrawMachine(const Village& village);
std::string DrawIcon(const Village& village, bool locked);

}  // namespace content::villages
