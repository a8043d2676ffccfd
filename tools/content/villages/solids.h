#pragma once

#include <optional>

#include "tools/content/villages/canvas.h"

namespace content::villages {

/// How flat a circle on the ground looks from the camera.
constexpr double kTilt = 0.4;

enum class Form { Box, Gable, Roof, Cylinder, Dome, Onion, Spire, Barrel, Bowl };
enum class Texture { Plain, Brick, Plank, Rib, Tile };

/// A block, roof or turned shape, seen from the front right and lit from the upper left.
struct Solid {
    Form form = Form::Box;
    Point foot;  ///< The centre of its base.
    double width = 0, depth = 0, height = 0;
    double taper = 1;  ///< The size of the top against the base.
    Rgb colour;
    Texture texture = Texture::Plain;
    std::optional<Rgb> stripes;
    std::optional<Rgb> top;  ///< The top face, or the wall under a roof.

    bool IsTurned() const { return form >= Form::Cylinder; }
    bool IsRoof() const { return form == Form::Gable || form == Form::Roof; }

    void Draw(Canvas& canvas) const;
    void DrawBattlements(Canvas& canvas) const;
    /// Where a door or the like lies on a wall, `along` from its middle and `above` the base.
    Placement OnFront(double along, double above) const;
    Placement OnSide(double along, double above) const;
};

void DrawBall(Canvas& canvas, Point centre, double rx, double ry, Rgb colour);

}  // namespace content::villages
