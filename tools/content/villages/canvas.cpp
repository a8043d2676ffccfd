/*
 * Builds an SVG picture by appending text. Shapes go into the body as they are drawn, so later
 * ones cover earlier ones; bodies and thicker tubes also leave their path in a silhouette, from
 * which a heavy outline can be made. Gradients collect in the definitions and are referred to by
 * number. Svg joins the pieces and turns the y axis over, so drawing code can count upwards from
 * the bottom.
 */
#include "tools/content/villages/canvas.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace content::villages {
namespace {

// Stands on the root group in Svg, from which the paths of Body inherit it.
constexpr double kOutline = 2;

/// Writes a coordinate to a tenth of a pixel. Most of a picture is these, so it avoids general formatting.
void Append(std::string& text, double value) {
    // The sign is handled apart from the digits: a negative number keeps the '-' in the buffer,
    // any other overwrites it. The leading space parts it from the number before, so -3.26 becomes
    // " -3.3" and 5 becomes " 5".
    const long tenths = std::lround(std::abs(value) * 10);
    char digits[24] = {' ', '-'};
    char* end = std::to_chars(digits + (value < 0 ? 2 : 1), digits + 20, tenths / 10).ptr;
    if (tenths % 10 != 0) {
        *end++ = '.';
        *end++ = char('0' + tenths % 10);
    }
    text.append(digits, size_t(end - digits));
}

std::string Numbers(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) Append(text, value);
    return text;
}

std::string Stop(std::string_view offset, Rgb colour) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, Hex(colour));
}

}  // namespace

Placement At(Point origin, double scale, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    // The second axis ignores the sign of the scale, so a mirrored drawing stays upright: -2 gives
    // across (-2, 0) and up (0, 2).
    return {origin, Point{std::cos(angle), std::sin(angle)} * scale,
            Point{-std::sin(angle), std::cos(angle)} * std::abs(scale)};
}

std::string Polyline(const std::vector<Point>& points) {
    std::string path = "M";
    for (const Point& point : points) {
        Append(path, point.x);
        Append(path, point.y);
    }
    return path;
}

std::string Polygon(const std::vector<Point>& points) {
    return Polyline(points) + "Z";
}

std::string Ellipse(Point centre, double rx, double ry) {
    // Four cubic curves run from the left over the top, right and bottom. Control arms of 0.5523
    // of the radius bring them very close to a true ellipse.
    const double x = rx * 0.5523, y = ry * 0.5523;
    return "M" + Numbers({centre.x - rx, centre.y}) + "c" + Numbers({0, y, rx - x, ry, rx, ry}) + "s" +
           Numbers({rx, y - ry, rx, -ry, x - rx, -ry, -rx, -ry, -rx, ry - y, -rx, ry}) + "Z";
}

void Canvas::Body(std::string_view path, Rgb colour, Finish finish) {
    body += fmt::format(R"(<path d="{}" fill="{}" stroke="{}"/>)", path, Paint(colour, finish), Hex(OutlineOf(colour)));
    silhouette += fmt::format(R"(<path d="{}"/>)", path);
}

void Canvas::Tube(std::string_view path, Rgb colour, double thickness) {
    Stroke(path, OutlineOf(colour), thickness + 2 * kOutline);
    Stroke(path, colour, thickness);
    // A tube 10 thick has strokes of 14, 10 and 4, and one of 17 in the silhouette. Below 4 it
    // gets neither the highlight nor a silhouette.
    if (thickness < 4) return;
    Stroke(path, Lighter(colour, 0.3), thickness * 0.4);
    silhouette += fmt::format(R"(<path d="{}" fill="none" stroke-width="{}"/>)", path, thickness + 7);
}

void Canvas::Flat(std::string_view path, Rgb colour, double opacity) {
    body += fmt::format(R"(<path d="{}" fill="{}" fill-opacity="{:.2}"/>)", path, Hex(colour), opacity);
}

void Canvas::Stroke(std::string_view path, Rgb colour, double thickness, double opacity) {
    body += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.3}" stroke-opacity="{:.2}"/>)", path,
                        Hex(colour), thickness, opacity);
}

void Canvas::Fade(std::string_view path, Rgb top, Rgb bottom) {
    // The gradient's y points up like the drawing's, so y1 = 1 puts the first stop at the top.
    const auto paint =
        Gradient("linearGradient", R"(x1="0" y1="1" x2="0" y2="0">)" + Stop("0", top) + Stop("1", bottom));
    body += fmt::format(R"(<path d="{}" fill="{}"/>)", path, paint);
}

void Canvas::Glow(Point centre, double rx, double ry, Rgb colour, double opacity) {
    const auto stops =
        fmt::format(R"(cx=".5" cy=".5" r=".5"><stop offset=".3" stop-color="{0}" stop-opacity="{1:.2}"/>)"
                    R"(<stop offset="1" stop-color="{0}" stop-opacity="0"/>)",
                    Hex(colour), opacity);
    body += fmt::format(R"(<path d="{}" fill="{}"/>)", Ellipse(centre, rx, ry), Gradient("radialGradient", stops));
}

// Opens the same group in the body and the silhouette, so both move alike. If the drawing added
// nothing to the silhouette, that still ends with the opening tag, which is then cut off instead
// of closed.
void Canvas::Placed(const Placement& placement, const std::function<void()>& draw) {
    const auto& [origin, across, up] = placement;
    const auto group = fmt::format(R"svg(<g transform="matrix({:.3f} {:.3f} {:.3f} {:.3f}{})">)svg", across.x, across.y,
                                   up.x, up.y, Numbers({origin.x, origin.y}));
    body += group;
    silhouette += group;
    draw();
    body += "</g>\n";
    if (silhouette.ends_with(group))
        silhouette.resize(silhouette.size() - group.size());
    else
        silhouette += "</g>";
}

void Canvas::Silhouetted(double thickness, const std::function<void()>& draw) {
    // The drawing starts with empty strings, so that its silhouette can be put beneath its shapes,
    // which hide the inner half of the outline. The outer silhouette comes back without these
    // shapes.
    std::string before = std::exchange(body, {});
    std::string outer = std::exchange(silhouette, {});
    draw();
    before +=
        fmt::format(R"(<g fill="none" stroke="{}" stroke-width="{}">{}</g>{})", Hex(kInk), thickness, silhouette, body);
    body = std::move(before);
    silhouette = std::move(outer);
}

std::string Canvas::Svg() const {
    // In a picture 100 high, a point at y 30 lands 70 below the top.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                       R"svg(<defs>{2}</defs><g transform="matrix(1 0 0 -1 0 {1})" stroke-width="{3}" )svg"
                       R"(fill-rule="nonzero" stroke-linejoin="round" stroke-linecap="round">{4}</g></svg>)",
                       width, height, definitions, kOutline, body);
}

std::string Canvas::Paint(Rgb colour, Finish finish) {
    if (finish == Finish::Matt) return Hex(colour);
    const auto stops = [colour](double light, double shade) {
        return Stop("0", Lighter(colour, light)) + Stop(".45", colour) + Stop("1", Darker(colour, shade));
    };
    if (finish == Finish::Ball) return Gradient("radialGradient", R"(cx=".36" cy=".72" r=".78">)" + stops(0.42, 0.45));
    if (finish == Finish::Round)
        return Gradient("linearGradient", R"(x1="0" y1=".6" x2="1" y2=".4">)" + stops(0.3, 0.25));
    return Gradient("linearGradient", R"(x1=".3" y1="1" x2=".6" y2="0">)" + stops(0.3, 0.24));
}

std::string Canvas::Gradient(std::string_view element, const std::string& rest) {
    // Equal gradients share one definition. The map's size before insertion numbers a new one: 0,
    // 1, 2. The text must itself close the opening tag, since it follows the id directly.
    const auto [entry, isNew] = gradients.try_emplace(rest, gradients.size());
    if (isNew) definitions += fmt::format(R"(<{0} id="g{1}" {2}</{0}>)", element, entry->second, rest);
    return fmt::format("url(#g{})", entry->second);
}

}  // namespace content::villages
