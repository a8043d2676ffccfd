/*
 * Checks the booster and purchase wheels and the museum, sky and arcade leagues. Each config row
 * passes through a checker that tests field counts and ranges, and the league checkers share the
 * rules for stakes and sliders. Museum and sky also share CheckSlotGame, because both keep their
 * slider in value 5 and lay out their points alike. Problems pile up without stopping the run.
 */
#include <algorithm>
#include <regex>
#include <set>

#include "tools/content/features/side_league_rules.h"

namespace content {
namespace {

constexpr size_t kWheelSlots = 10;
constexpr int kPurchaseWheels = 9;
constexpr int64_t kArcadeTiles = 20;

void CheckWheels(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("sideBoosterConfig")) {
        const auto kinds = row.Numbers(1);
        problems.Require(kinds.size() == kWheelSlots && row.Numbers(2).size() == kWheelSlots, row.where,
                         "the booster wheel has ten slots");
        problems.Require(std::ranges::all_of(kinds, [](int64_t kind) { return kind <= 2; }), row.where,
                         "a booster's kind is 0, 1 or 2");
    }
    for (const ConfigRow& row : content.ConfigRows("WheelOfferData")) {
        for (int wheel = 1; wheel <= kPurchaseWheels; ++wheel) {
            const auto fields = row.Numbers(wheel);
            // The price comes first, which makes eleven fields, and the ban on 0 covers it too.
            problems.Require(fields.size() == kWheelSlots + 1 && std::ranges::count(fields, 0) == 0, row.where,
                             "a purchase wheel has a price and ten amounts, none of them 0");
        }
    }
}

/// The value with that number holds a main slot's points and then the range of the others'.
void CheckSlotGame(const ConfigRow& row, int number, Problems& problems) {
    const auto score = row.Numbers(number);
    // Fields 1 and 2 are the range, and field 0, the main slot's points, is not tested. The size
    // is only a minimum here; CheckSky asks for exactly five itself.
    problems.Require(score.size() >= 4 && score[1] >= 1 && score[1] <= score[2], row.where,
                     "the range of points starts at 1 or more, and does not fall");
    CheckSlider(row, 5, problems);
}

void CheckMuseum(const ConfigRow& row, Problems& problems) {
    problems.Require(row.Numbers(1).size() == 4 && row.Numbers(2).size() == 3, row.where,
                     "the entry has four fields and the rewards three");
    CheckStakes(row, 3, problems);
    CheckSlotGame(row, 4, problems);
}

void CheckSky(const ConfigRow& row, Problems& problems) {
    problems.Require(row.Numbers(1).size() == 4 && row.Numbers(3).size() == 5 && row.Numbers(4).size() == 3, row.where,
                     "the entry has four fields, the points five and the rewards three");
    // The 1 skips the first field, which is no stake: in 500-1-2-5 the stakes are 1, 2 and 5.
    CheckStakes(row, 2, problems, 1);
    CheckSlotGame(row, 3, problems);
}

void CheckArcade(const ConfigRow& row, Problems& problems) {
    const auto rewards = row.Numbers(1);
    const auto torches = row.Numbers(3);
    // Rewards and torches share one set, so a tile named twice makes it smaller than the two lists
    // together: rewards 3 and 7 with torches 7 and 12 give three tiles against four names. The
    // test for torches stands first because rbegin must not be read from an empty set.
    std::set<int64_t> tiles(rewards.begin(), rewards.end());
    tiles.insert(torches.begin(), torches.end());
    problems.Require(
        !torches.empty() && tiles.size() == rewards.size() + torches.size() && *tiles.rbegin() < kArcadeTiles,
        row.where, "there are torches, and each tile from 0 to 19 is named at most once");

    // With the added dash each kind ends in one, so counting dashes counts kinds: "Coin-Xp"
    // becomes "Coin-Xp-" and needs two reward tiles. An empty value becomes "-" and does not
    // match.
    const std::string kinds = row.Value(2) + "-";
    problems.Require(std::regex_match(kinds, std::regex("((Coin|Elixir|Xp|Food|Energy)-)+")) &&
                         std::ranges::count(kinds, '-') == std::ssize(rewards),
                     row.where, "each reward tile has a kind");

    CheckStakes(row, 6, problems);
    CheckSlider(row, 8, problems);
}

}  // namespace

void CheckSideLeagues(const Content& content, Problems& problems) {
    CheckWheels(content, problems);
    for (const ConfigRow& row : content.ConfigRows("museumLeagueConfigs")) CheckMuseum(row, problems);
    for (const ConfigRow& row : content.ConfigRows("SkyData")) CheckSky(row, problems);
    for (const ConfigRow& row : content.ConfigRows("arcadeLeagueData")) CheckArcade(row, problems);
}

}  // namespace content
