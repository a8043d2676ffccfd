/*
 * Resolves colour names to the colour seen in a village's light. Unlit finds the base colour and
 * applies the trailing tones; the call operator then adds daylight, soot and haze in that order,
 * and grey last.
 */
#include "tools/content/villages/palette.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace content::villages {
namespace {

constexpr double kToneStep = 0.22;
constexpr Rgb kSoot{62, 52, 58};

Rgb ParseHex(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Requiring the parse to end at the last character rejects bad digits: "#80ff20" gives 128,
    // 255, 32.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw std::runtime_error(fmt::format("unknown colour '{}'", text));
    return {double(value >> 16), double(value >> 8 & 255), double(value & 255)};
}

std::string_view BaseName(std::string_view name) {
    // Names can't contain a hyphen, as everything from the first '+' or '-' on is read as tones.
    return name.substr(0, name.find_first_of("+-"));
}

}  // namespace

Rgb Mix(Rgb from, Rgb to, double share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share};
}

Rgb Lighter(Rgb colour, double share) {
    return Mix(colour, {255, 253, 225}, share);
}

Rgb Darker(Rgb colour, double share) {
    return Mix(colour, {colour.r * 0.3 + 14, colour.g * 0.14 + 4, colour.b * 0.3 + 34}, share);
}

std::string Hex(Rgb colour) {
    // Fractions are cut off. Channels must lie within 0 to 255, or they would spill into their
    // neighbours.
    return fmt::format("#{:06x}", int(colour.r) << 16 | int(colour.g) << 8 | int(colour.b));
}

Rgb Palette::Unlit(std::string_view name) const {
    const std::string_view base = BaseName(name);
    Rgb colour;
    if (const auto lamp = lamps.find(base); lamp != lamps.end())
        colour = lamp->second;
    else if (const auto paint = paints.find(base); paint != paints.end())
        colour = paint->second;
    else
        colour = ParseHex(base);
    // Each tone works on the result of the last, so "++" covers 39% of the way to the light, not
    // 44%.
    for (const char tone : name.substr(base.size()))
        colour = tone == '+' ? Lighter(colour, kToneStep) : Darker(colour, kToneStep);
    return colour;
}

Rgb Palette::operator()(std::string_view name) const {
    Rgb colour = Unlit(name);
    // Lamps skip the light but not grey. A direct "#rrggbb" is lit like a paint.
    if (!lamps.contains(BaseName(name))) {
        colour = {colour.r * daylight.r / 255, colour.g * daylight.g / 255, colour.b * daylight.b / 255};
        colour = Mix(colour, kSoot, soot);
        // The horizon is taken unlit so that it isn't hazed in turn, and is needed only when there
        // is haze.
        if (haze > 0) colour = Mix(colour, Unlit("horizon"), haze);
    }
    if (!grey) return colour;
    const double level = 30 + 0.25 * colour.r + 0.48 * colour.g + 0.09 * colour.b;
    return {level, level + 2, level + 8};
}

}  // namespace content::villages
