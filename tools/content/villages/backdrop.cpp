/*
 * Paints a village's background page as SVG text, working from the back layers to the front.
 * Roads, pads and props come between the land and the near scenery. Roads are drawn before
 * anything is scattered, because their points, the plots and the props already listed decide where
 * a new prop may stand. Props gather in a list first and are painted together once they are sorted
 * by depth.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "tools/content/villages/painter.h"
#include "tools/content/villages/village.h"

namespace content::villages {
namespace {

constexpr double kHorizon = 690;
constexpr double kShore = 140;  // Below this lies the theme's foreground.
// Limits one call of Scatter, so a crowded page ends with fewer props instead of a loop that
// cannot finish.
constexpr int kScatterTries = 400;

/// Paints the sky, land, roads and scattered scenery of one village.
class Backdrop {
public:
    explicit Backdrop(const Village& village)
        : village(village), painter(village.library, canvas, village.palette), random(unsigned(village.number) + 1) {}

    // Meant to run once for an object, since the canvas, the road points and the props keep what
    // it adds.
    std::string Draw() {
        Scenery("sky", 0);
        // A theme with a sky option skips the light's sky and air, so the light then needs neither
        // line; otherwise Get throws if one is missing.
        const bool outdoors = !village.theme.heading.options.contains("sky");
        if (outdoors) Across(village.light.Get("sky").Word(0), kHorizon);
        Scenery("far", kHorizon);
        Scenery("land", 0);
        DrawRoads();
        for (const Point& plot : village.plots) DrawPad(plot);
        // These are listed before Scatter runs, which then keeps clear of them.
        for (const Point& spot : Points(village.layout.Get("features"))) props.push_back({Own("feature"), spot, 1, 62});
        Scatter("props", 26, 34);
        Scatter("garnish", 16, 22);
        Scatter("litter", 46, 14);
        // A higher foot is farther away, so it is painted early and nearer props cover it. Equal
        // heights keep the order in which they were added.
        std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.foot.y; });
        for (const Prop& prop : props) painter.Put(prop.name, At(prop.foot, prop.scale));
        Scenery("near", 0);
        if (outdoors) Across(village.light.Get("air").Word(0), 0);
        return canvas.Svg();
    }

private:
    struct Prop {
        std::string name;
        Point foot;
        double scale, room;
    };

    /// The theme's own figure for a role, or else the common one.
    std::string Own(const std::string& role) const {
        return village.library.Find("figure", village.Themed(role)) ? village.Themed(role) : "common." + role;
    }

    void Scenery(const std::string& role, double y) { Across(Own(role), y); }

    void Across(const std::string& figure, double y) {
        painter.Put(figure, village.mirrored ? At({kPageWidth, y}, -1) : At({0, y}));
        // Haze and ink set while one layer is drawn must not carry over to the next.
        painter.palette.haze = 0;
        canvas.inkShare = Canvas::kNearInk;
    }

    // The standard distributions differ between libraries, and the pictures must not.
    double Random(double from, double to) { return from + (to - from) * double(random() % 10000) / 10000; }

    /// Roads are chains of curves: a start, then a control point and an end for each.
    void DrawRoads() {
        std::string path;
        for (const Step& step : village.layout.steps) {
            if (step.verb != "road") continue;
            const auto knots = Points(step);
            std::vector<Point> points;
            for (size_t k = 0; k + 2 < knots.size(); k += 2)
                for (int i = 0; i < 10; ++i) {
                    // Ten points for each curve, from t = 0 to 0.9; the end is left to the next
                    // curve, which begins there. Five knots make two curves and 20 points.
                    const double t = i / 10.0;
                    points.push_back(
                        Between(Between(knots[k], knots[k + 1], t), Between(knots[k + 1], knots[k + 2], t), t));
                }
            path += Polyline(points);
            road.insert(road.end(), points.begin(), points.end());
        }
        const double opacity = village.theme.heading.Option("road", 1);
        // The strokes narrow from 42 to 34 to 29, so the lower ones show as rims. One path holds
        // all the roads, so the half-clear rim does not darken where they cross.
        canvas.Stroke(path, village.palette("ground-"), 42, 0.45 * opacity);
        canvas.Stroke(path, village.palette("road-"), 34, opacity);
        canvas.Stroke(path, village.palette("road"), 29, opacity);
        for (const Point& point : road)
            painter.Put(Own("paving"), At(point + Point{Random(-7, 7), Random(-5, 5)}, Random(0.7, 1.1)));
    }

    void DrawPad(Point plot) {
        painter.Put(Own("pad"), At(plot));
        for (const Step& step : village.light.steps) {
            if (step.verb == "plot") painter.Put(step.Word(0), At(plot));
        }
    }

    bool IsFree(Point foot, double room) const {
        const auto within = [foot](Point centre, double rx, double ry) {
            return std::hypot((foot.x - centre.x) / rx, (foot.y - centre.y) / ry) < 1;
        };
        // Tall scenery also keeps away from the front of a plot, which it would reach into.
        const auto onPlot = [&](Point plot) {
            // With room 26 the ellipse around the plot reaches 110 across and 60 up; the second,
            // centred 26 lower, reaches 96 and 66.4.
            return within(plot, 84 + room, 34 + room) || within(plot - Point{0, room}, 70 + room, 30 + room * 1.4);
        };
        return std::ranges::none_of(village.plots, onPlot) &&
               std::ranges::none_of(road,
                                    [&](Point point) { return within(point, 16 + room * 0.7, 16 + room * 0.7); }) &&
               std::ranges::none_of(props, [&](const Prop& prop) {
                   // Two props of room 26 need 41.6 between them across the page, or 31.2 up it.
                   return within(prop.foot, (room + prop.room) * 0.8, (room + prop.room) * 0.6);
               });
    }

    void Scatter(std::string_view list, size_t count, double room) {
        const auto& names = village.theme.Get(list).arguments;
        // A scatter option of 0.5 turns 26 into 13; fractions are cut off.
        count = size_t(double(count) * village.theme.heading.Option("scatter", 1));
        for (size_t placed = 0, tries = 0; placed < count && tries < kScatterTries; ++tries) {
            const Point foot{Random(0, kPageWidth), Random(kShore, kHorizon - 6)};
            if (!IsFree(foot, room)) continue;
            // The middle of the page belongs to the buildings.
            if (list == "props" && std::abs(foot.x - kPageWidth / 2.0) < 205 && foot.y < kHorizon - 40) continue;
            // Things shrink with distance: 1.08 at the bottom edge, 0.9 at y 345 and 0.72 at the
            // horizon.
            const double nearness = 1.08 - 0.36 * foot.y / kHorizon;
            // The names take turns, and a rejected spot does not use one up.
            props.push_back({names.at(placed++ % names.size()), foot, nearness * Random(0.85, 1.1), room});
        }
    }

    const Village& village;
    // Must stay above the painter, which is given it on construction; members are built in the
    // order of their declaration.
    Canvas canvas{kPageWidth, kPageHeight};
    Painter painter;
    std::mt19937 random;
    std::vector<Point> road;
    std::vector<Prop> props;
};

}  // namespace

std::string DrawBackdrop(const Village& village) {
    return Backdrop(village).Draw();
}

}  // namespace content::villages
