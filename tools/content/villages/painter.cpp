/*
 * Interprets the steps of a figure and turns them into calls on the canvas. Put finds a name and
 * opens a placement, Draw walks the steps that apply at the current level, and Run sends each one
 * to the method for its verb; steps that place other figures lead back to Put. The cursor lives
 * for one figure, while the palette, the ink share and the record of the largest solid last as
 * long as the painter and its canvas. Damage is added while solids and balls are drawn, not by
 * separate steps.
 */
#include "tools/content/villages/painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace content::villages {
namespace {

constexpr int kMaxNesting = 8;

constexpr std::pair<std::string_view, Form> kForms[] = {
    {"box", Form::Box},   {"gable", Form::Gable},  {"roof", Form::Roof},   {"cyl", Form::Cylinder},
    {"dome", Form::Dome}, {"onion", Form::Onion},  {"spire", Form::Spire}, {"barrel", Form::Barrel},
    {"bowl", Form::Bowl}, {"cone", Form::Cylinder}};
constexpr std::pair<std::string_view, Texture> kTextures[] = {
    {"brick", Texture::Brick}, {"plank", Texture::Plank}, {"rib", Texture::Rib}, {"tile", Texture::Tile}};

template <typename Value, size_t Size>
std::optional<Value> Lookup(const std::pair<std::string_view, Value> (&table)[Size], std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name) return value;
    return std::nullopt;
}

std::vector<double> Numbers(const std::string& list) {
    std::vector<double> numbers;
    for (const std::string& piece : Pieces(list, ',')) numbers.push_back(ParseNumber(piece));
    return numbers;
}

// With a top of 40, "^" gives 40, "^5" gives 45 and a plain "5" gives 5.
double Height(std::string_view text, double top) {
    if (!text.starts_with('^')) return ParseNumber(text);
    return top + (text.size() > 1 ? ParseNumber(text.substr(1)) : 0);
}

}  // namespace

void Painter::Put(std::string_view name, const Placement& placement) {
    // Figures can place each other, so a cycle would recurse without end; the ninth level stops
    // it. DrawSolid also reads this counter to tell the outermost figure from those inside it.
    if (++nesting > kMaxNesting) throw std::runtime_error(fmt::format("'{}' contains itself", name));
    canvas.Placed(placement, [&] {
        // A part hides a building of the same name, and a building hides a figure.
        if (const std::string* part = library.FindPart(name)) return DrawPart(*part);
        const Block* building = library.Find("building", name);
        Draw(building ? *building : library.Get("figure", name));
    });
    --nesting;
}

void Painter::Draw(const Block& figure) {
    // A fresh cursor means that '^' starts at 0 in each figure and that a nested figure can't
    // stand on its parent's solids.
    Cursor cursor;
    for (const Step& step : figure.steps) {
        if (level < step.firstLevel || level > step.lastLevel) continue;
        try {
            Run(step, cursor);
        } catch (const std::exception& error) {
            // Errors from nested figures gain one origin per level, so the message reads as a path
            // from the outer step to the inner one.
            throw std::runtime_error(fmt::format("{}: {}", step.origin, error.what()));
        }
    }
}

void Painter::Run(const Step& step, Cursor& cursor) {
    if (RunPath(step)) return;
    if (step.verb == "front" || step.verb == "side") return RunOnWall(step, cursor.last);
    if (step.verb == "battlements") return cursor.last.DrawBattlements(canvas);
    if (step.verb == "puff") return RunPuff(step);
    if (step.verb == "haze") {
        // The haze stays in force for all later steps, nested figures included. Outlines thin
        // faster than colours fade: a haze of 0.25 leaves 0.45 of the near ink, and from about
        // 0.39 on the floor of 0.15 holds.
        palette.haze = step.Number(0);
        canvas.inkShare = Canvas::kNearInk * std::max(0.15, 1 - 2.2 * palette.haze);
        return;
    }
    // A put names its figure first, which moves the position one word along.
    const size_t first = step.verb == "put" ? 1 : 0;
    // The height is worked out once, before RunAt moves the cursor; otherwise the second solid of
    // a list such as "-20,20" would stand on top of the first when y is '^'.
    const double y = Height(step.Word(first + 1), cursor.top);
    for (const double x : Numbers(step.Word(first))) RunAt(step, {x, y}, cursor);
}

bool Painter::RunPath(const Step& step) {
    if (step.verb == "shape")
        canvas.Body(step.Rest(1), palette(step.Word(0)), Finish::Panel);
    else if (step.verb == "flat")
        canvas.Flat(step.Rest(1), palette(step.Word(0)), step.Option("alpha", 1));
    else if (step.verb == "fade")
        canvas.Fade(step.Rest(2), palette(step.Word(0)), palette(step.Word(1)));
    else if (step.verb == "tube")
        canvas.Tube(step.Rest(2), palette(step.Word(0)), step.Number(1));
    else if (step.verb == "line")
        canvas.Stroke(step.Rest(2), palette(step.Word(0)), step.Number(1), step.Option("alpha", 1));
    else
        return false;
    return true;
}

void Painter::RunAt(const Step& step, Point place, Cursor& cursor) {
    if (const auto form = Lookup(kForms, step.verb)) {
        cursor.last = ReadSolid(step, *form, place);
        // Only solids move the cursor. After a ball or a spot, '^' and the wall steps still refer
        // to the solid before it.
        cursor.top = place.y + cursor.last.height;
        return DrawSolid(cursor.last);
    }
    if (step.verb == "put") return RunPut(step, At(place, 1, step.Option("turn", 0)), step.Number(3, 1));

    const double rx = step.Number(2), ry = step.Number(3);
    const Rgb colour = palette(step.Word(4));
    if (step.verb == "ball") {
        DrawBall(canvas, place, rx, ry, colour);
        // A crack fits a ball of radius 26 at scale 1; balls under 20 stay whole.
        if (damaged && std::min(rx, ry) >= 20) Put("crack", At(place, std::min(rx, ry) / 26));
    } else if (step.verb == "oval") {
        canvas.Body(Ellipse(place, rx, ry), colour, Finish::Panel);
    } else if (step.verb == "spot") {
        canvas.Flat(Ellipse(place, rx, ry), colour, step.Option("alpha", 1));
    } else if (step.verb == "glow") {
        if (!damaged) canvas.Glow(place, rx, ry, colour, step.Option("alpha", 0.5));
    } else {
        throw std::runtime_error(fmt::format("unknown step '{}'", step.verb));
    }
}

void Painter::RunPut(const Step& step, const Placement& placement, double scale) {
    // The tint belongs to one placement, so the outer one is put back afterwards for the steps
    // that follow.
    const Rgb outerTint = palette.paints.at("tint");
    // The colour is stored unlit because the palette applies daylight when "tint" is used; a lit
    // colour here would be darkened twice.
    if (step.arguments.size() > 4) palette.paints["tint"] = palette.Unlit(step.Word(4));
    // A negative scale mirrors the figure left to right but keeps it upright: -0.5 gives across
    // times -0.5 and up times 0.5.
    Put(step.Word(0), {placement.origin, placement.across * scale, placement.up * std::abs(scale)});
    palette.paints["tint"] = outerTint;
}

void Painter::RunOnWall(const Step& step, const Solid& wall) {
    // The two lists form a grid: "-10,10" along and "12,30" above place four figures.
    for (const double above : Numbers(step.Word(2)))
        for (const double along : Numbers(step.Word(1)))
            RunPut(step, step.verb == "side" ? wall.OnSide(along, above) : wall.OnFront(along, above),
                   step.Number(3, 1));
}

/// Balls that melt into one outline: foliage, clouds, cream.
void Painter::RunPuff(const Step& step) {
    const Rgb colour = palette(step.Word(0));
    // Each layer gathers the shapes of all the balls before it is painted, so that no ball's
    // shading covers its neighbour's.
    std::string whole, lit, gleams;
    for (size_t i = 1; i < step.arguments.size(); ++i) {
        const auto ball = Numbers(step.Word(i));
        if (ball.size() != 3) throw std::runtime_error("a puff takes x,y,radius");
        const Point centre{ball[0], ball[1]};
        const double radius = ball[2];
        whole += Ellipse(centre, radius, radius);
        lit += Ellipse(centre + Point{-0.08, 0.16} * radius, radius * 0.82, radius * 0.8);
        gleams += Ellipse(centre + Point{-0.26, 0.46} * radius, radius * 0.4, radius * 0.28);
    }
    // The stroke goes first: the fill then hides its inner half and the lines where balls overlap,
    // leaving one outer outline.
    canvas.Stroke(whole, canvas.OutlineOf(colour), 4);
    canvas.Flat(whole, Darker(colour, 0.1 + canvas.inkShare * 0.25));
    canvas.Fade(lit, Lighter(colour, 0.15), colour);
    canvas.Flat(gleams, Lighter(colour, 0.6), 0.55);
}

Solid Painter::ReadSolid(const Step& step, Form form, Point foot) const {
    Solid solid{form, foot};
    // Words 0 and 1 are the position. A turned solid gives a radius and a height, the others
    // width, depth and height, so colour is word 4 or word 5 and the texture follows it.
    size_t next = 2;
    solid.width = step.Number(next++) * (solid.IsTurned() ? 2 : 1);
    solid.depth = solid.IsTurned() ? solid.width : step.Number(next++);
    solid.height = step.Number(next++);
    // Later code divides by the height and by half the width or depth, so zero must not get
    // through.
    if (std::min({solid.width, solid.depth, solid.height}) <= 0) throw std::runtime_error("a solid needs a size");
    solid.colour = palette(step.Word(next++));
    solid.taper = step.Option("taper", step.verb == "cone" ? 0 : 1);
    if (next < step.arguments.size()) {
        const auto texture = Lookup(kTextures, step.Word(next));
        if (!texture) throw std::runtime_error(fmt::format("unknown texture '{}'", step.Word(next)));
        solid.texture = *texture;
    }
    if (step.options.contains("stripes")) solid.stripes = palette(step.options.at("stripes"));
    if (step.options.contains("top")) solid.top = palette(step.options.at("top"));
    return solid;
}

/// Damage knocks roofs askew and holes them, and cracks walls.
void Painter::DrawSolid(const Solid& solid) {
    // Solids too small to show damage are drawn whole: a width of 20 gives 14, which is below 16.
    const double size = std::min(solid.width * 0.7, solid.height);
    if (!damaged || size < 16) return solid.Draw(canvas);
    // Only solids of the outermost figure count, since the foot of a nested one is in that
    // figure's own coordinates.
    if (nesting == 1 && solid.width * solid.height > largest) {
        largest = solid.width * solid.height;
        heart = solid.foot + Point{0, solid.height * 0.7};
    }
    const bool pointed =
        solid.taper == 0 || solid.form == Form::Dome || solid.form == Form::Onion || solid.form == Form::Spire;
    // A pointed solid near the ground is treated as a wall, not as a roof.
    const bool roof = solid.IsRoof() || (pointed && solid.foot.y > 12);
    // With its foot at the origin, the solid turns about that foot when it is knocked askew.
    Solid centred = solid;
    centred.foot = {};
    canvas.Placed(At(solid.foot, 1, roof ? (solid.foot.x < 0 ? 9 : -9) : 0), [&] {
        centred.Draw(canvas);
        const double above = solid.height * (roof ? 0.35 : 0.55), scale = std::min(1.3, size / 36);
        // A gable's visible slope faces the side; other forms take the damage on the front, a
        // little left of the middle.
        const Placement wall =
            solid.form == Form::Gable ? centred.OnSide(0, above) : centred.OnFront(-solid.width * 0.12, above);
        // This counts as one more level of nesting.
        Put(roof ? "hole" : "crack", {wall.origin, wall.across * scale, wall.up * scale});
    });
}

/// Parts are ordinary SVG, with y pointing down and colours written as {name}.
void Painter::DrawPart(std::string_view markup) {
    // The canvas has y pointing up, so the part is flipped once as a whole.
    std::string svg = R"svg(<g transform="scale(1 -1)">)svg";
    for (size_t open; (open = markup.find('{')) != markup.npos;) {
        const size_t close = markup.find('}', open);
        if (close == markup.npos) throw std::runtime_error("a colour lacks its '}'");
        svg += markup.substr(0, open);
        // Colours are resolved now, in the current light, tint and haze; those written directly in
        // the markup stay as they are.
        svg += Hex(palette(markup.substr(open + 1, close - open - 1)));
        markup.remove_prefix(close + 1);
    }
    canvas.Markup(svg.append(markup).append("</g>"));
}

}  // namespace content::villages
