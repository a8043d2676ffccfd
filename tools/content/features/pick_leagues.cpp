/*
 * Holds rows of three config tables to the rules of their leagues. Each table has its own checker,
 * which tests how many numbers a value holds and how they relate, then leaves the stakes, and the
 * slider where there is one, to the shared rules. A broken rule is recorded against the row and
 * checking goes on, so one run can report several problems.
 */
#include "tools/content/features/side_league_rules.h"

namespace content {
namespace {

constexpr int64_t kJungleRowHoles = 9;

void CheckJungle(const ConfigRow& row, Problems& problems) {
    problems.Require(row.Numbers(1).size() == 4 && row.Numbers(2).size() == 1 && row.Numbers(4).size() == 3, row.where,
                     "the entry has four fields, the spades one and the rewards three");
    const auto holes = row.Numbers(3);
    // The size test must come first: && stops there, so a short value is reported instead of being
    // read past its end.
    problems.Require(holes.size() == 4 && holes[1] <= holes[2] && holes[3] < kJungleRowHoles, row.where,
                     "a key's score is followed by a rising range, and by fewer spades than a row costs to dig");
    CheckStakes(row, 5, problems);
}

void CheckLegendary(const ConfigRow& row, Problems& problems) {
    const auto game = row.Numbers(1);
    problems.Require(game.size() == 4 && game[2] < 4, row.where,
                     "the game has four fields, and a heart prize stays below the 4 at which hearts never run out");
    problems.Require(row.Numbers(3).size() == 3 && row.Numbers(4).size() == 2, row.where,
                     "the rewards have three fields and the entry two");
    CheckStakes(row, 2, problems);
    CheckSlider(row, 5, problems);
}

void CheckMansion(const ConfigRow& row, Problems& problems) {
    // The added dash gives the last box the same form as the others, so one group repeated ten
    // times covers the whole value: "Trap-Coin" would become "Trap-Coin-".
    const std::string boxes = row.Value(1) + "-";
    problems.Require(std::regex_match(boxes, std::regex("((Trap|Elixir|Coin|Food|Xp|Heart|Crown)-){10}")) &&
                         boxes.find("Trap") != std::string::npos,
                     row.where, "there are ten boxes of known kinds, with a trap among them");
    const auto game = row.Numbers(2);
    // Fields after the fourth are let through; only the range in the third and fourth is compared.
    problems.Require(game.size() >= 4 && game[2] <= game[3], row.where,
                     "the hearts and a crown's score are followed by a rising range");
    problems.Require(row.Numbers(3).size() == 3 && row.Numbers(5).size() == 2, row.where,
                     "the rewards have three fields and the entry two");
    CheckStakes(row, 4, problems);
    CheckSlider(row, 6, problems);
}

}  // namespace

/// The side leagues in which the player picks a hole or a box.
void CheckPickLeagues(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("jungleData")) CheckJungle(row, problems);
    for (const ConfigRow& row : content.ConfigRows("legendaryLeague")) CheckLegendary(row, problems);
    for (const ConfigRow& row : content.ConfigRows("mansionLeagueConfig")) CheckMansion(row, problems);
}

}  // namespace content
