#pragma once

#include "tools/content/villages/library.h"
#include "tools/content/villages/solids.h"

namespace content::villages {

/// Draws figures and parts of the library onto a canvas, at one level of growth, whole or damaged.
class Painter {
public:
    Painter(const Library& library, Canvas& canvas, Palette palette)
        : palette(std::move(palette)), library(library), canvas(canvas) {}

    /// Draws the figure, building or SVG part of this name.
    void Put(std::string_view name, const Placement& placement);
    void Draw(const Block& figure);

    Palette palette;
    int level = kLevels;
    bool damaged = false;
    /// The top of the largest solid drawn so far: where a damaged building burns.
    Point heart{0, 40};

private:
    /// What the steps of one figure hand on to each other.
    struct Cursor {
        Solid last;
        double top = 0;  ///< The height that '^' stands for.
    };

    void Run(const Step& step, Cursor& cursor);
    bool RunPath(const Step& step);
    void RunAt(const Step& step, Point place, Cursor& cursor);
    void RunPut(const Step& step, const Placement& placement, double scale);
    void RunOnWall(const Step& step, const Solid& wall);
    void RunPuff(const Step& step);
    Solid ReadSolid(const Step& step, Form form, Point foot) const;
    void DrawSolid(const Solid& solid);
    void DrawPart(std::string_view markup);

    const Library& library;
    Canvas& canvas;
    double largest = 0;
    int nesting = 0;
};

}  // namespace content::villages
