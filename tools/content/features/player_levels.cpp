/*
 * Generates the player level table, a picture frame for each level and the table of video rewards.
 * The numbers come from formulas whose amounts pass through Round, and the frames are SVG text put
 * together from a metal, a gem colour and a growing set of ornaments. The two public functions put
 * the results into the content's text bundle, and the level table also goes into the package.
 */
#include <fmt/core.h>

#include <array>
#include <cmath>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

// Levels run from 0 to 120 inclusive, which makes 121 rows and frames. 120 / 10 = 12 is the last
// index of kMetals, so a top level of 130 needs a fourteenth metal, or at() throws.
constexpr int kTopLevel = 120;
constexpr int kLevelsPerMetal = 10;
constexpr int kVideoSteps = 499;

struct Tones {
    const char* light;
    const char* main;
    const char* dark;
};

constexpr std::array<Tones, 13> kMetals{{{"#f0b878", "#c07a38", "#84481c"},    // wood
                                         {"#ffffff", "#c8d2e4", "#7c88a8"},    // silver
                                         {"#fff49c", "#ffc21e", "#d07408"},    // gold
                                         {"#b8ffa0", "#34c85c", "#12783c"},    // emerald
                                         {"#b0ecff", "#2c98f4", "#1448b4"},    // sapphire
                                         {"#ffb0a0", "#ee3044", "#8c1030"},    // ruby
                                         {"#f4b8ff", "#a844ec", "#561ba4"},    // amethyst
                                         {"#b8fff0", "#1cc8bc", "#0c6880"},    // turquoise
                                         {"#ffe0f0", "#ff78b8", "#b82878"},    // rose
                                         {"#fff070", "#ff7c18", "#c01c14"},    // fire
                                         {"#9c90d0", "#483880", "#1c1240"},    // obsidian
                                         {"#ffffff", "#b0f0ff", "#60a0e8"},    // diamond
                                         {"#ffffff", "#ffd83c", "#ff5ca0"}}};  // sunrise
// Five colours serve thirteen metals by wrapping round: level 50 gives 5 % 5 = 0, the first colour
// again.
constexpr std::array kGems{"#ff4a5c", "#38b0ff", "#58e04c", "#d060ff", "#ffd028"};

/// Keeps two leading digits, so that the amount looks chosen.
int64_t Round(double amount) {
    // For 1234 the logarithm's floor is 3, so the unit is 100 and the result 1200. The lower bound
    // of 0 keeps the unit at 1 for amounts under 100, which are only rounded to whole numbers.
    const double unit = std::pow(10, std::max(0.0, std::floor(std::log10(amount)) - 1));
    return std::llround(std::round(amount / unit) * unit);
}

std::string LevelTable() {
    std::string table;
    for (int level = 0; level <= kTopLevel; ++level) {
        // Level 10 gives 1480 * 1.05^10, about 2411, which becomes 2400, and its row is
        // "2400-55-10-3". The last two columns use integer division, so they move every second and
        // every fifth level.
        const int64_t elixir = Round((80 + 60 * level + 8 * level * level) * std::pow(1.05, level));
        table += fmt::format("{}-{}-{}-{}\n", elixir, 5 + 5 * level, 5 + (level + 1) / 2, 1 + level / 5);
    }
    return table;
}

/// A shape on the left of the frame, and its mirror image.
std::string Pair(const std::string& shape) {
    // The mirror takes x to 120 - x, so a circle at 21 lands at 99. The svg delimiter is needed
    // because the text holds a bracket followed by a quote, which would end a plain raw string.
    return fmt::format(R"svg({0}<g transform="translate(120 0) scale(-1 1)">{0}</g>)svg", shape);
}

std::string Gem(int x, int y, int size, const char* colour) {
    // Starts at the centre, steps up by the size and draws a diamond: size 8 at (60, 105) has its
    // corners at y 97 and 113 and at x 52 and 68.
    return fmt::format(R"(<path d="M{0} {1}m0 -{2}l{2} {2}-{2} {2}-{2}-{2}Z" fill="{3}" stroke-width="2"/>)"
                       R"(<circle cx="{4}" cy="{5}" r="1.5" fill="#fff" stroke="none"/>)",
                       x, y, size, colour, x - 1, y - 2);
}

/// Every ten levels have a metal of their own, and each level among them adds an ornament.
std::string Frame(int level) {
    const Tones& metal = kMetals.at(static_cast<size_t>(level / kLevelsPerMetal));
    // The top level is alone in its metal, and 120 % 10 would leave it bare, so it takes rank 9
    // and wears the full set.
    const int rank = level == kTopLevel ? kLevelsPerMetal - 1 : level % kLevelsPerMetal;
    const char* gem = kGems.at(static_cast<size_t>(level / kLevelsPerMetal) % kGems.size());
    // The index is the rank at which an ornament first appears. Order matters, as later ones are
    // drawn on top: the gems of ranks 3 and 6 sit on the circles of rank 1.
    const std::array<std::string, kLevelsPerMetal> ornaments{
        "",
        Pair(R"(<circle cx="21" cy="21" r="6"/><circle cx="21" cy="99" r="6"/>)"),
        Gem(60, 105, 8, gem),
        Pair(Gem(21, 21, 7, gem)),
        Pair(R"(<path d="M51 106Q42 94 29 103Q38 117 51 106Z"/>)"),
        Pair(R"(<path d="M19 80Q5 76 3 62L8 63Q1 54 2 44L7 47Q3 39 4 31Q20 42 19 80Z"/>)"),
        Pair(Gem(21, 99, 7, gem)),
        Pair(R"(<path d="M50 17Q46 4 31 4Q33 18 50 17Z"/>)"),
        R"(<path d="M44 22 40 5 52 11 60 2 68 11 80 5 76 22Z" fill="#ffd028"/>)",
        Gem(60, 15, 6, gem) + Pair(Gem(15, 60, 6, gem))};

    // The first path holds two outlines, and the even-odd rule leaves the inner one, from 21 to
    // 99, open as a window.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120"><defs>)"
        R"(<linearGradient id="m" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="{}"/>)"
        R"(<stop offset="0.5" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)"
        R"svg(<g fill="url(#m)" stroke="#3a1a2e" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">)svg"
        R"(<path fill-rule="evenodd" d="M35 9H85Q111 9 111 35V85Q111 111 85 111H35Q9 111 9 85V35Q9 9 35 9Z)"
        R"(M37 21Q21 21 21 37V83Q21 99 37 99H83Q99 99 99 83V37Q99 21 83 21Z"/>)"
        R"(<path d="M14 48V36Q14 14 36 14H56" fill="none" stroke="#fff" opacity="0.6"/>)",
        metal.light, metal.main, metal.dark);
    // Ornaments add up: level 23 is gold with rank 3, and draws entries 0 to 3.
    for (int ornament = 0; ornament <= rank; ++ornament) svg += ornaments.at(static_cast<size_t>(ornament));
    return svg + "</g></svg>";
}

/// Lines "views-kind-amount". The first steps are short and pay only elixir and coins, since pets come later.
std::string VideoTable() {
    // The values are written to the table and also index perView, whose slot 0 is there only
    // because the kinds start at 1. A token's rate of 0 is lifted to an amount of 1 below.
    enum Kind { Elixir = 1, Coins, Food, Experience, Token };
    constexpr std::array round{Elixir, Coins, Elixir, Food, Coins, Elixir, Experience, Coins, Elixir, Token};
    constexpr std::array perView{0.0, 10.0, 120'000.0, 0.4, 150.0, 0.0};
    std::string table;
    for (int step = 0; step < kVideoSteps; ++step) {
        const Kind kind = step < 10 ? (step % 2 == 0 ? Elixir : Coins) : round.at(step % round.size());
        // Views climb from 1 to 3 over the first steps (2 from step 2, 3 from step 6), then gain
        // one per 125 steps. Step 19 is a token and asks for 3 + 0 + 2 = 5 views, giving "5-5-1".
        const int views = std::min(1 + (step + 2) / 4, 3) + step / 125 + (kind == Token ? 2 : 0);
        const double amount = perView.at(kind) * views * (1 + step / 100.0);
        table += fmt::format("{}-{}-{}\n", views, static_cast<int>(kind), Round(std::max(amount, 1.0)));
    }
    return table;
}

}  // namespace

void GeneratePlayerLevels(Content& content) {
    Bundle& assets = content.TextAssets();
    assets.AddTable("vipDataAsset", LevelTable());
    content.AddPackageFile("files/player_levels.txt", LevelTable());

    std::vector<std::string> frames;
    for (int level = 0; level <= kTopLevel; ++level) {
        frames.push_back(fmt::format("frame_{}.svg", level));
        assets.AddFile(frames.back(), Frame(level));
    }
    // The list is in level order, so a frame's position in it is its level.
    assets.SetListSlot("frameList", frames);
}

void GenerateVideoSteps(Content& content) {
    content.TextAssets().AddTable("videoData", VideoTable());
}

}  // namespace content
