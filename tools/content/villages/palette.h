#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content::villages {

/// A colour, each channel from 0 to 255.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{43, 22, 48};
constexpr Rgb kShade{52, 24, 92};

Rgb Mix(Rgb from, Rgb to, double share);
/// Lights lean to warm and shades to violet, which keeps both from looking grey.
Rgb Lighter(Rgb colour, double share);
Rgb Darker(Rgb colour, double share);
std::string Hex(Rgb colour);

using Colours = std::map<std::string, Rgb, std::less<>>;

/// The named colours of one village, as they look in its light.
struct Palette {
    Colours paints;  ///< Lit by `daylight`.
    Colours lamps;   ///< Shine by themselves: sky, windows, fire.
    Rgb daylight = kWhite;
    double haze = 0;  ///< How far paints fade into the horizon.
    double soot = 0;
    bool grey = false;

    /// Takes a name or "#rrggbb"; each trailing '+' lightens it and each '-' darkens it.
    Rgb operator()(std::string_view name) const;
    /// The same colour before any light falls on it.
    Rgb Unlit(std::string_view name) const;
};

}  // namespace content::villages
