/*
 * Draws the banners of the timed and special offers as SVG, and checks the configuration of the
 * wheels, tokens, accelerators and special offers. GenerateOffers gives each BannerDesign to a new
 * Banner, which paints a background, copies in pictures from the `art` folder and closes with a
 * frame. The checks mostly count hyphen-separated fields, through RequireCount.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <regex>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

/// A banner: the two colours of its light, and shipped pictures for the middle, the two sides and the sky.
struct BannerDesign {
    const char* light;
    const char* dark;
    // This and the pictures below are paths under the `art` folder without ".svg", which Place
    // adds.
    const char* hero;
    const char* left;
    const char* right;
    const char* sprinkle;
};

// In the order of the rows of `offer_data`, whose goods they show.
constexpr std::array<BannerDesign, 14> kTimerBanners{{
    {"#ffe27a", "#f0641e", "icon/coin_pack", "icon/elixir", "icon/coins", "icon/coin"},
    {"#8ff0ff", "#1552b4", "icon/elixir_pile", "icon/coins", "icon/elixir", "kit/spark"},
    {"#d8ff8a", "#23801c", "chest/green", "icon/food", "icon/xp", "icon/heart"},
    {"#fff2a0", "#c46a08", "icon/coin_pile", "icon/coin_pack", "icon/elixir", "icon/coin"},
    {"#ffb0a0", "#9c1230", "icon/attack", "icon/elixir_pile", "icon/coin_pile", "kit/spark"},
    {"#f0b8ff", "#561ba4", "chest/magical", "icon/elixir_pile", "icon/xp", "icon/star"},
    {"#9cffe8", "#0c7080", "chest/open", "icon/raid", "icon/coin_pile", "icon/coin"},
    {"#ffd0ec", "#a81c68", "icon/gift", "icon/elixir", "icon/food", "icon/heart"},
    {"#b8c8ff", "#201448", "icon/star", "icon/elixir_pile", "icon/coins", "icon/star"},
    {"#ffe9b0", "#743a1a", "icon/map", "icon/coin_pile", "icon/elixir", "icon/coin"},
    {"#ffc890", "#b4480c", "icon/food", "icon/xp", "icon/elixir_pile", "icon/heart"},
    {"#a8e0ff", "#382670", "icon/trophy", "icon/elixir_pile", "icon/coin_pack", "icon/star"},
    {"#ffd060", "#8c0c1c", "chest/dragon", "icon/coin_pile", "icon/elixir_pile", "kit/spark"},
    {"#fff6a8", "#8f35e4", "icon/crown", "icon/elixir_pile", "icon/coin_pile", "icon/coin"},
}};
constexpr BannerDesign kSpecialBanner{"#ffe75c",        "#a81c68",          "chest/golden",
                                      "icon/coin_pile", "icon/elixir_pile", "icon/star"};

/// Collects the shapes of one banner, 420 by 240.
class Banner {
public:
    explicit Banner(fs::path art) : art(std::move(art)) {}

    // SVG paints later shapes over earlier ones, so the order of the steps is the order of the
    // layers: light, sprinkles, the two sides, the hero, then the frame.
    std::string Draw(const BannerDesign& design) {
        // The circle's broken outline makes the rays. It is 106 wide around a radius of 62, so it
        // reaches from 9 to 115 from the centre, and its length of about 389.6 holds 24 stretches
        // of 16.23: twelve rays and twelve gaps. The rectangle's text has ~ in its delimiter
        // because the )" after `#light` would otherwise end the string.
        body = fmt::format(
            R"(<defs><radialGradient id="light" gradientUnits="userSpaceOnUse" cx="210" cy="130" r="240">)"
            R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient></defs>)"
            R"~(<rect x="2" y="2" width="416" height="236" rx="20" fill="url(#light)"/>)~"
            R"(<circle cx="210" cy="122" r="62" fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="106")"
            R"( stroke-dasharray="16.23"/><ellipse cx="210" cy="208" rx="185" ry="20" fill="#200828" opacity=".25"/>)",
            design.light, design.dark);
        for (const Spot spot : {Spot{42, 42, 40, -18}, {108, 58, 26, 14}, {318, 36, 30, -10}, {378, 62, 42, 20}}) {
            Place(design.sprinkle, spot);
        }
        Place(design.left, {88, 160, 116, -9});
        Place(design.right, {332, 160, 116, 9});
        Place(design.hero, {210, 126, 186, 0});
        // Both strokes are 4 wide and centred on their rectangles' edges, so the dark one covers 0
        // to 4 from the border and the gold one 4 to 8, without a gap.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="420" height="240" viewBox="0 0 420 240">)"
                           R"({}<g fill="none"><rect x="2" y="2" width="416" height="236" rx="20" stroke="#3a1a2e")"
                           R"( stroke-width="4"/><rect x="6" y="6" width="408" height="228" rx="16" stroke="#ffd028")"
                           R"( stroke-width="4"/></g></svg>)",
                           body);
    }

private:
    struct Spot {
        // The centre of the picture, the length of its side on the banner, and its turn in
        // degrees, clockwise when positive.
        double x, y, size, turn;
    };

    /// Copies a 128 by 128 picture in, with ids of its own so that its gradients meet no other's.
    void Place(const std::string& picture, Spot spot) {
        const std::string svg = ReadFile(art / (picture + ".svg"));
        // Keeps only what is inside the outer svg element. The first ">" is taken as the end of
        // its opening tag, so a picture must start with that tag, with no XML declaration or
        // comment before it.
        const size_t begin = svg.find('>') + 1;
        // "$&" stands for the matched text, so in the first picture id="a" becomes id="p1_a" and
        // url(#a) becomes url(#p1_a). Only these two forms are renamed, so pictures have to refer
        // to their ids through url(#...).
        const std::string shapes = std::regex_replace(svg.substr(begin, svg.rfind("</svg>") - begin),
                                                      std::regex(R"( id="|url\(#)"), fmt::format("$&p{}_", ++placed));
        // The transforms act from right to left: the picture's middle moves to the origin, so that
        // it is scaled and turned about its own centre, and then goes to its spot. The hero, of
        // size 186 at x 210, spans 117 to 303.
        body += fmt::format(R"~(<g transform="translate({} {}) rotate({}) scale({}) translate(-64 -64)">{}</g>)~",
                            spot.x, spot.y, spot.turn, spot.size / 128, shapes);
    }

    fs::path art;
    std::string body;
    int placed = 0;
};

void RequireCount(const ConfigRow& row, int value, size_t count, Problems& problems) {
    problems.Require(Split(row.Value(value), '-').size() == count, row.where,
                     fmt::format("value {} has {} fields", value, count));
}

}  // namespace

void GenerateOffers(Content& content) {
    const fs::path art = content.SourceFolder() / "art";
    for (size_t card = 0; card < kTimerBanners.size(); ++card) {
        // Files count from 01 while the table counts from 0, so reordering the table changes which
        // offer a banner belongs to. A new Banner for each file starts the ids afresh.
        content.AddStorageFile("Png", fmt::format("timerOffer_{:02}.svg", card + 1),
                               Banner(art).Draw(kTimerBanners[card]));
    }
    Bundle& special = content.StorageBundle("Bundle", "special_offer_1");
    special.AddFile("banner.svg", Banner(art).Draw(kSpecialBanner));
    // The icon is the plain picture that is also the hero of the special banner.
    special.AddFile("icon.svg", ReadFile(art / "chest/golden.svg"));
}

void CheckOffers(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("DailyWheelConfig")) {
        RequireCount(row, 1, 8, problems);
        for (const int factor : {2, 3}) RequireCount(row, factor, 2, problems);
    }
    for (const ConfigRow& row : content.ConfigRows("tokenConfig")) {
        for (const int slots : {10, 11}) RequireCount(row, slots, 12, problems);
        problems.Require(row.Numbers(12).front() == 1, row.where, "the stakes start at 1");
    }
    for (const ConfigRow& row : content.ConfigRows("PurchaseWheelConfigNew")) {
        for (const int wheel : {1, 2}) {
            RequireCount(row, wheel, 16, problems);
            // The smallest of the sixteen numbers stands for them all.
            problems.Require(std::ranges::min(row.Numbers(wheel)) >= 2, row.where,
                             "a pack that is paid twice is at least doubled");
        }
    }
    for (const ConfigRow& row : content.ConfigRows("AcceleratorConfigData")) {
        for (const int tier : {6, 7, 8}) RequireCount(row, tier, 2, problems);
    }
    for (const ConfigRow& row : content.ConfigRows("specialOfferData")) {
        // Value 8 names the bundle, such as the "special_offer_1" that GenerateOffers fills.
        problems.Require(content.InStorage("Bundle", row.Value(8)), row.where, "the offer's bundle is in storage");
    }
}

}  // namespace content
