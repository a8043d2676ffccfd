/*
 * Draws solids in a slanted view from above, with the front and the right side showing. Flat walls
 * go through Project and curved ones through OnRing; both become a Surface, so the same texture
 * code serves them all. Nothing is depth-tested: what lies nearer must be painted later, and
 * within a face the order is fill, texture, highlights, outline. OnFront and OnSide repeat the
 * geometry of the walls to place things on them, so a change to a shape has to be made in both.
 */
#include "tools/content/villages/solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content::villages {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Point kAcross{0.87, -0.2};
constexpr Point kAway{0.5, 0.35};
constexpr double kSideShade = 0.33;
constexpr double kCourse = 11;  // The height of a row of bricks or tiles.

// The foot is the centre of the base. Going 10 across and 5 up moves a point by (8.7, 3), as the
// front edge slopes down to the right.
Point Project(const Solid& solid, double across, double away, double up) {
    return solid.foot + kAcross * across + kAway * away + Point{0, up};
}

int Count(double length, double step) {
    // Rounding lets whole pieces fill the length: 30 at a step of 11 gives 3 pieces of 10. The
    // minimum of 1 keeps callers from dividing by zero.
    return std::max(1, int(std::lround(length / step)));
}

/// Maps (0..1 from the left, 0..1 from the bottom) onto a wall, flat or curved.
struct Surface {
    // The functions stored here capture local variables by reference, so a Surface must not
    // outlive the call that made it.
    std::function<Point(double, double)> at;
    double width, height;
    int stepsAcross = 1, stepsUp = 1;

    std::vector<Point> Row(double v, double from, double to) const {
        std::vector<Point> points;
        // Runs may go backwards, with `from` above `to`; Patch needs this to close its outline.
        const int steps = Count(stepsAcross * std::abs(to - from), 1);
        for (int i = 0; i <= steps; ++i) points.push_back(at(from + (to - from) * i / steps, v));
        return points;
    }

    std::vector<Point> Column(double u, double from, double to) const {
        std::vector<Point> points;
        const int steps = Count(stepsUp * std::abs(to - from), 1);
        for (int i = 0; i <= steps; ++i) points.push_back(at(u, from + (to - from) * i / steps));
        return points;
    }

    std::string Patch(double left, double right, double bottom = 0, double top = 1) const {
        auto points = Row(bottom, left, right);
        // The edges run right side up, top leftwards, left side down. Each skips its first point,
        // which the edge before it has already added.
        for (const auto& edge : {Column(right, bottom, top), Row(top, right, left), Column(left, top, bottom)})
            points.insert(points.end(), edge.begin() + 1, edge.end());
        return Polygon(points);
    }
};

/// Rows of bricks or tiles, a few of them lighter than the rest.
void DrawCourses(Canvas& canvas, const Surface& surface, Rgb colour, Texture texture) {
    const int rows = Count(surface.height, kCourse);
    const int columns = Count(surface.width, texture == Texture::Tile ? 14 : 19);
    std::string joints, lights;
    for (int row = 0; row < rows; ++row) {
        const double bottom = double(row) / rows, top = (row + 1.0) / rows;
        if (row > 0) joints += Polyline(surface.Row(bottom, 0, 1));
        for (int column = 0; column < columns && texture != Texture::Plank; ++column) {
            // Odd rows shift by half a piece, so the joints don't line up. The last piece of such
            // a row is cut off at the right edge.
            const double u = (column + (row % 2) * 0.5) / columns;
            if (u > 0) joints += Polyline({surface.at(u, bottom), surface.at(u, top)});
            // This picks one piece in five and moves along by one with each row: columns 0 and 5
            // in row 0, 1 and 6 in row 1.
            if ((row * 3 + column * 2) % 5 == 0)
                lights += surface.Patch(u, std::min(1.0, u + 1.0 / columns), bottom, top);
        }
    }
    // A single row of planks has neither joints nor lights, so both paths can be empty.
    if (!lights.empty()) canvas.Flat(lights, Lighter(colour, 0.6), 0.35);
    if (!joints.empty()) canvas.Stroke(joints, Darker(colour, 0.6), 1.3, texture == Texture::Brick ? 0.35 : 0.5);
}

void DrawTexture(Canvas& canvas, const Surface& surface, const Solid& solid, double shade) {
    const Rgb colour = Darker(solid.colour, shade);
    std::string path;
    // Stripes take precedence over a texture.
    if (solid.stripes) {
        // An odd count makes both edges show the base colour: a width of 52 gives 4, raised to 5,
        // with stripes in bands 1 and 3.
        const int count = Count(surface.width, 13) | 1;
        for (int i = 1; i < count; i += 2) path += surface.Patch(double(i) / count, (i + 1.0) / count);
        canvas.Flat(path, Darker(*solid.stripes, shade));
    } else if (solid.texture == Texture::Rib) {
        const int count = Count(surface.width, 13) + 1;
        for (int i = 1; i < count; ++i) path += Polyline(surface.Column(double(i) / count, 0, 1));
        canvas.Stroke(path, Darker(colour, 0.6), 1.4, 0.45);
    } else if (solid.texture != Texture::Plain) {
        DrawCourses(canvas, surface, colour, solid.texture);
    }
}

/// Corners run from the bottom left to the right, up, and back.
void DrawFace(Canvas& canvas, const Solid& solid, std::array<Point, 4> corners, double shade) {
    const auto length = [](Point p) { return std::hypot(p.x, p.y); };
    const auto at = [&](double u, double v) {
        // Blending the bottom and top edges lets a tapered face narrow upwards, with its bricks
        // narrowing along with it.
        return Between(Between(corners[0], corners[1], u), Between(corners[3], corners[2], u), v);
    };
    // The height is measured up the middle of the face, since the sides of a leaning or tapered
    // one differ in length.
    const Surface surface{at, length(corners[1] - corners[0]), length(at(0.5, 1) - at(0.5, 0))};
    const auto outline = surface.Patch(0, 1);
    const Rgb colour = Darker(solid.colour, shade);
    canvas.Body(outline, colour, Finish::Panel);
    DrawTexture(canvas, surface, solid, shade);
    // Only an unshaded face gets the bright strip on its left edge, 4 wide but at most a fifth of
    // the face.
    if (shade == 0 && surface.height > 14) canvas.Flat(surface.Patch(0, std::min(0.2, 4 / surface.width)), kWhite, 0.3);
    if (surface.height > 14) canvas.Stroke(outline, canvas.OutlineOf(colour), 2);
}

void DrawBox(Canvas& canvas, const Solid& box) {
    const auto corner = [&](double across, double away, bool upper) {
        // The taper scales the upper corners: a width of 40 with a taper of 0.5 gives a top 20
        // wide.
        const double half = upper ? box.taper / 2 : 0.5;
        return Project(box, across * box.width * half, away * box.depth * half, upper ? box.height : 0);
    };
    const std::vector lid{corner(-1, -1, true), corner(1, -1, true), corner(1, 1, true), corner(-1, 1, true)};
    DrawFace(canvas, box, {corner(1, -1, false), corner(1, 1, false), lid[2], lid[1]}, kSideShade);
    DrawFace(canvas, box, {corner(-1, -1, false), corner(1, -1, false), lid[1], lid[0]}, 0);
    // At taper 0 the walls meet in a point and there is no lid.
    if (box.taper > 0) canvas.Body(Polygon(lid), box.top.value_or(Lighter(box.colour, 0.3)), Finish::Matt);
}

/// A pitched roof. A Gable shows its end to the front; a Roof shows its slope.
void DrawPitched(Canvas& canvas, const Solid& roof) {
    const bool endOn = roof.form == Form::Gable;
    const double span = (endOn ? roof.width : roof.depth) / 2, length = (endOn ? roof.depth : roof.width) / 2;
    // These axes let one routine draw both forms. Positive `along` leads to the visible end, the
    // front of a Gable or the right of a Roof, and positive `down` to the visible slope.
    const auto at = [&](double down, double along, double up) {
        return endOn ? Project(roof, down, -along, up) : Project(roof, along, -down, up);
    };
    // The roof overhangs the walls by 7 and lies 3 above them. With a span of 20 and a height of
    // 30 it falls 1.5 per unit, so the eave ends at -10.5 + 3 = -7.5, still in line with the
    // slope.
    const double eave = span + 7, end = length + 5, low = -7 * roof.height / span + 3, high = roof.height + 3;
    // From back to front: the hidden slope, the end wall, the shadow under the eaves, the visible
    // slope, then the ridge and the edges.
    canvas.Body(Polygon({at(-eave, -end, low), at(-eave, end, low), at(0, end, high), at(0, -end, high)}), roof.colour,
                Finish::Panel);
    const Rgb wall = Darker(roof.top.value_or(roof.colour), endOn ? 0 : kSideShade);
    canvas.Body(Polygon({at(-span, length, 0), at(span, length, 0), at(0, length, roof.height)}), wall, Finish::Matt);
    canvas.Stroke(Polyline({at(6 - span, length, -3), at(0, length, roof.height - 9), at(span - 6, length, -3)}),
                  kShade, 7, 0.2);
    // Even a slight shade on the Gable's slope turns off the bright strip in DrawFace.
    DrawFace(canvas, roof, {at(eave, -end, low), at(eave, end, low), at(0, end, high), at(0, -end, high)},
             endOn ? 0.06 : 0);
    canvas.Tube(Polyline({at(0, -end, high), at(0, end, high)}), Lighter(roof.colour, 0.15), 4);
    canvas.Tube(Polyline({at(-eave, end, low), at(0, end, high), at(eave, end, low), at(eave, -end, low)}),
                Darker(roof.colour, 0.12), 4.5);
}

/// The radius of a turned solid at the share `t` of its height.
double Radius(const Solid& solid, double t) {
    // Limb and OnFront depend on these curves, so a new form needs a radius that is defined from 0
    // to 1.
    t = std::clamp(t, 0.0, 1.0);
    const double base = solid.width / 2;
    switch (solid.form) {
        case Form::Dome: return base * std::sqrt(1 - t * t);
        case Form::Onion:
            // The foot is 0.8 of the base, the bulge reaches about 0.98 at t = 0.4, and the sine
            // term is gone from t = 0.8 on.
            return base * (0.8 * (1 - t) + 0.62 * std::sin(kPi * std::min(1.0, t * 1.25)) * (1 - t * t * 1.2));
        case Form::Spire: return base * (0.7 * (1 - t) * (1 - t) + 0.3 * (1 - t));
        case Form::Barrel: return base * (0.78 + 0.22 * std::sin(kPi * t));
        case Form::Bowl: return base * (0.35 + 0.65 * std::sqrt(t * (2 - t)));
        default: return base * (1 + (solid.taper - 1) * t);
    }
}

Point OnRing(const Solid& solid, double t, double angle) {
    const double radius = Radius(solid, t);
    // Angle 0 faces the viewer and positive angles go right. The ring is seen from above, so its
    // front lies lower on the page than its centre.
    return solid.foot + Point{radius * std::sin(angle), solid.height * t - kTilt * radius * std::cos(angle)};
}

/// The angle from the front at which the wall turns out of sight.
double Limb(const Solid& solid, double t) {
    // The interval shrinks at the foot and the top but never to zero, so the division holds.
    const double below = std::max(0.0, t - 0.01), above = std::min(1.0, t + 0.01);
    const double slope = (Radius(solid, above) - Radius(solid, below)) / (above - below);
    // A straight wall is visible to 90 degrees either side. One that narrows upwards shows more
    // than that, one that widens shows less, and near the tip of a dome the clamp lets the whole
    // ring show.
    return std::acos(std::clamp(kTilt * slope / solid.height, -1.0, 1.0));
}

void DrawTurned(Canvas& canvas, const Solid& solid) {
    // u = 0.5 is the front, and 0 and 1 are the two outlines. Cylinders and cones have straight
    // sides and need one step up; curved forms take 14.
    const Surface wall{[&](double u, double t) { return OnRing(solid, t, (2 * u - 1) * Limb(solid, t)); },
                       solid.width * 1.35, solid.height, std::clamp(int(solid.width / 4), 6, 18),
                       solid.form == Form::Cylinder ? 1 : 14};
    const auto outline = wall.Patch(0, 1);
    canvas.Body(outline, solid.colour, Finish::Round);
    DrawTexture(canvas, wall, solid, 0);
    if (solid.width > 14 && solid.height > 7) {
        canvas.Flat(wall.Patch(0.68, 1), kShade, 0.2);
        canvas.Flat(wall.Patch(0.25, 0.32, 0.14, 0.84), kWhite, 0.42);
        canvas.Stroke(outline, canvas.OutlineOf(solid.colour), 2);
    }
    const double radius = Radius(solid, 1);
    // Forms that end in a point have no top face.
    if (radius < 1) return;
    const Point centre = solid.foot + Point{0, solid.height};
    canvas.Body(Ellipse(centre, radius, radius * kTilt), Lighter(solid.colour, 0.3), Finish::Matt);
    if (solid.top) canvas.Body(Ellipse(centre, radius * 0.82, radius * kTilt * 0.76), *solid.top, Finish::Panel);
}

}  // namespace

void Solid::Draw(Canvas& canvas) const {
    if (IsTurned())
        DrawTurned(canvas, *this);
    else if (IsRoof())
        DrawPitched(canvas, *this);
    else
        DrawBox(canvas, *this);
}

void Solid::DrawBattlements(Canvas& canvas) const {
    constexpr double kMerlon = 9;
    std::vector<Point> feet;
    if (IsTurned()) {
        // One merlon per 7 of diameter puts them about 22 apart round the rim, close to the
        // spacing on a box.
        const int count = Count(width * taper, 7);
        const double radius = Radius(*this, 1) - kMerlon / 2;
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * kPi * i / count;
            feet.push_back(foot + Point{radius * std::sin(angle), height - kTilt * radius * std::cos(angle)});
        }
    } else {
        // Taking off one merlon keeps the outer ones within the edge: a width of 66 leaves 57,
        // hence 3 gaps of 19 and 4 merlons.
        const double across = width * taper - kMerlon, away = depth * taper - kMerlon;
        const int columns = Count(across, 19), rows = Count(away, 22);
        for (int column = 0; column <= columns; ++column)
            for (int row = 0; row <= rows; ++row)
                if (column % columns == 0 || row % rows == 0)
                    feet.push_back(
                        Project(*this, across * column / columns - across / 2, away * row / rows - away / 2, height));
    }
    // Higher on the page means farther away, so the nearer merlons are drawn last and overlap
    // those behind.
    std::ranges::stable_sort(feet, std::greater{}, &Point::y);
    for (const Point& place : feet) DrawBox(canvas, {Form::Box, place, kMerlon, kMerlon, kMerlon, 1, colour});
}

Placement Solid::OnFront(double along, double above) const {
    if (IsTurned()) {
        const double t = above / height;
        // `along` is measured straight across, not round the curve: 10 on a radius of 20 is 30
        // degrees. The limits keep things off the very edge, and the minimum radius avoids
        // dividing by zero at a tip.
        const double angle = std::asin(std::clamp(along / std::max(1.0, Radius(*this, t)), -0.95, 0.95));
        // Things on a curved wall get narrower as it turns away, by the cosine of the angle.
        return {OnRing(*this, t, angle), {std::cos(angle), kTilt * std::sin(angle)}};
    }
    // The lean is how far the wall recedes per unit of height. A box 40 deep and 50 high with a
    // taper of 0.5 gives 0.2, so at the top its front has moved back by 10.
    const double lean = form == Form::Gable ? 0 : (form == Form::Roof ? 1 : 1 - taper) * depth / 2 / height;
    return {Project(*this, along, lean * above - depth / 2, above), kAcross, Point{0, 1} + kAway * lean};
}

Placement Solid::OnSide(double along, double above) const {
    // As on the front with the roles swapped: here the Gable slopes and the Roof's end stands
    // upright.
    const double lean = form == Form::Roof ? 0 : (form == Form::Gable ? 1 : 1 - taper) * width / 2 / height;
    return {Project(*this, width / 2 - lean * above, along, above), kAway * 1.15, Point{0, 1} - kAcross * lean};
}

void DrawBall(Canvas& canvas, Point centre, double rx, double ry, Rgb colour) {
    canvas.Body(Ellipse(centre, rx, ry), colour, Finish::Ball);
    canvas.Flat(Ellipse(centre + Point{-0.36 * rx, 0.48 * ry}, rx * 0.24, ry * 0.16), kWhite, 0.55);
}

}  // namespace content::villages
