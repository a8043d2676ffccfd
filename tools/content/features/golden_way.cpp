/*
 * Writes the seed of the golden way, its track of levels and its missions, from the tables in this
 * file, and checks those tables along with the authored "goldenLeague" rows. TrackRows and
 * MissionRows turn the tables into SQL, which GenerateGoldenWay joins into one seed. The track's
 * checkpoints and the missions' rewards depend on each other: CheckMissions requires that the
 * missions open to everyone earn enough to finish the track.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

constexpr int levelCount = 30;
// CheckMissions counts a mission's rewards once for each of these days.
constexpr int seasonDays = 6;

/// A kind of reward, and what the free line pays of it on the first five levels.
struct Prize {
    const char* type;
    int count;
};

constexpr Prize elixir{"Elixir", 15};
constexpr Prize coins{"Coin", 300'000};
constexpr Prize food{"Food", 1};
constexpr Prize experience{"Xp", 250};
constexpr Prize tokens{"VaskCard", 2};

// Both lines repeat every five levels, and pay more each time round.
constexpr Prize freeLine[] = {elixir, coins, experience, food, tokens};
// Must have five prizes like the free line, since TrackRows picks from both by the level's index
// modulo 5.
constexpr Prize goldenLine[] = {coins, elixir, tokens, experience, elixir};
constexpr int goldenFactor = 4;

// The division drops the remainder, so the steps are uneven: levels 1 to 5 take 30, 30, 40, 50 and
// 50, and level 30 takes 220. All thirty add up to 3700.
int CheckPoint(int index) {
    return 30 + 10 * (index * 2 / 3);
}

struct Mission {
    const char* type;
    // Paired with `rewards` by position: reaching the second checkpoint earns the second reward.
    std::vector<int> checkpoints;
    std::vector<int> rewards;
    /// It can be played in the season's first village without paying.
    bool forAll = false;
};

/// In the order of the game's slots.
std::vector<Mission> Missions() {
    return {
        {"SpinSlot", {10, 40, 100, 250, 600, 1500}, {20, 30, 40, 60, 80, 120}, true},
        {"Purchase", {50'000, 1'000'000, 2'000'000}, {100, 250, 400}},
        {"Deal", {1, 3, 6, 10}, {20, 30, 50, 80}},
        {"PetAction", {1, 3, 6, 12}, {15, 25, 35, 60}, true},
        {"Pet", {500, 2'000, 6'000, 20'000}, {15, 30, 50, 90}, true},
        {"UserLevel", {20, 100, 400, 1'500}, {15, 30, 50, 90}, true},
        {"Duel", {1, 2, 4}, {40, 60, 100}},
        {"Chest", {1, 3, 6, 12}, {15, 25, 35, 60}, true},
        {"TokenUse", {2, 10, 30, 80}, {15, 30, 50, 90}},
        {"SideLeague", {10, 40, 120, 400}, {20, 30, 50, 90}},
        {"Marathon", {1, 15, 60}, {80, 150, 300}},
    };
}

std::string TrackRows() {
    std::vector<std::string> rows;
    for (int index = 0; index < levelCount; ++index) {
        // Goes from 1 on the first five levels to 6 on the last five.
        const int round = 1 + index / 5;
        const Prize& free = freeLine[index % 5];
        const Prize& golden = goldenLine[index % 5];
        // The last level pays triple. Its free prize is 2 * 6 * 3 = 36 tokens, and its golden one
        // 15 * 6 * 3 * 4 = 1080 elixir.
        const int finale = index == levelCount - 1 ? 3 : 1;
        rows.push_back(fmt::format("({}, {}, '{}', {}, '{}', {})", index + 1, CheckPoint(index), free.type,
                                   free.count * round * finale, golden.type,
                                   golden.count * round * finale * goldenFactor));
    }
    // Emptying the table first lets the seed run again without doubling its rows.
    return fmt::format(
        "DELETE FROM golden_way_data;\nINSERT INTO golden_way_data (index, check_point, free_reward_type, "
        "free_reward_count, golden_reward_type, golden_reward_count) VALUES\n{};\n",
        fmt::join(rows, ",\n"));
}

std::string MissionRows() {
    std::vector<std::string> rows;
    for (const Mission& mission : Missions()) {
        // The id is the mission's place in the list, from 1, so moving a mission changes its id.
        // The type serves as the title too, and goes into the SQL unescaped, so it must hold no
        // quote.
        rows.push_back(fmt::format("({0}, '{1}', '{1}', '{2}', '{3}')", rows.size() + 1, mission.type,
                                   fmt::join(mission.checkpoints, "-"), fmt::join(mission.rewards, "-")));
    }
    return fmt::format(
        "DELETE FROM mission_data_new;\nINSERT INTO mission_data_new (id, mission_title, mission_type, "
        "checkpoint_list, reward_list) VALUES\n{};\n",
        fmt::join(rows, ",\n"));
}

void CheckMissions(Problems& problems) {
    const std::vector<Mission> missions = Missions();
    problems.Require(missions.size() == 11, "mission_data_new", "the game has eleven mission slots");
    int reach = 0;
    for (const Mission& mission : missions) {
        const std::string where = fmt::format("mission {}", mission.type);
        problems.Require(mission.checkpoints.size() == mission.rewards.size(), where, "each checkpoint has a reward");
        // Finds the first neighbours that do not rise, equal ones included, so 10, 10 fails as 10,
        // 5 does.
        const auto drop = std::ranges::adjacent_find(mission.checkpoints, std::greater_equal{});
        problems.Require(drop == mission.checkpoints.end(), where, "checkpoints ascend");
        // The five missions for all pay 990 a day, or 5940 in six days, which leaves 2240 to spare
        // once the track's 3700 is taken off below.
        if (mission.forAll) reach += seasonDays * std::reduce(mission.rewards.begin(), mission.rewards.end());
    }
    for (int index = 0; index < levelCount; ++index) reach -= CheckPoint(index);
    problems.Require(reach >= 0, "golden_way_data", "the track can be finished in a season without paying");
}

}  // namespace

void GenerateGoldenWay(Content& content) {
    content.AddSeed(Seeds::Content, "45_golden_way.sql", TrackRows() + MissionRows());
}

void CheckGoldenWay(const Content& content, Problems& problems) {
    CheckMissions(problems);
    for (const ConfigRow& row : content.ConfigRows("goldenLeague")) {
        problems.Require(row.Numbers(1).size() == 1 && row.Numbers(1)[0] > 0, row.where, "the pass has a price");
        const std::vector<int64_t> ticket = row.Numbers(3);
        // The size is tested first, so the fields are read only when all four are there.
        // "1-100-50-10" passes, with 10 winners among 100 ranks.
        problems.Require(ticket.size() == 4 && ticket[3] <= ticket[1], row.where,
                         "the lottery is state-cap-reward-winners, with no more winners than ranks");
    }
}

}  // namespace content
