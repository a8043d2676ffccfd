#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/villages/palette.h"

namespace content::villages {

struct Point {
    double x = 0, y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
inline Point Between(Point a, Point b, double share) {
    return a + (b - a) * share;
}

/// Takes a drawing's own axes and origin to their place in the picture.
struct Placement {
    Point origin;
    Point across{1, 0};
    Point up{0, 1};
};

/// A negative scale mirrors the drawing; `degrees` turns it anticlockwise.
Placement At(Point origin, double scale = 1, double degrees = 0);

std::string Polyline(const std::vector<Point>& points);
std::string Polygon(const std::vector<Point>& points);
std::string Ellipse(Point centre, double rx, double ry);

/// How the light falls on an outlined shape.
enum class Finish { Matt, Panel, Round, Ball };

/// An SVG Tiny picture in the making. Its origin is at the bottom left, and y points up.
class Canvas {
public:
    Canvas(int width, int height) : width(width), height(height) {}

    void Body(std::string_view path, Rgb colour, Finish finish);
    /// An outlined line.
    void Tube(std::string_view path, Rgb colour, double thickness);
    void Flat(std::string_view path, Rgb colour, double opacity = 1);
    void Stroke(std::string_view path, Rgb colour, double thickness, double opacity = 1);
    void Fade(std::string_view path, Rgb top, Rgb bottom);
    void Glow(Point centre, double rx, double ry, Rgb colour, double opacity);
    void Markup(std::string_view svg) { body += svg; }

    void Placed(const Placement& placement, const std::function<void()>& draw);
    /// Draws one heavy outline around all the bodies and tubes of `draw`.
    void Silhouetted(double thickness, const std::function<void()>& draw);

    Rgb OutlineOf(Rgb colour) const { return Mix(Darker(colour, inkShare), kInk, inkShare * 0.45); }
    std::string Svg() const;

    static constexpr double kNearInk = 0.75;
    /// How dark outlines are; distant things have faint ones.
    double inkShare = kNearInk;

private:
    std::string Paint(Rgb colour, Finish finish);
    std::string Gradient(std::string_view element, const std::string& rest);

    int width, height;
    std::string body, silhouette, definitions;
    std::map<std::string, size_t> gradients;
};

}  // namespace content::villages
