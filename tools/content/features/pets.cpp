#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

/// The ten-level upgrade reaches level 384, whose box shows the stars of the level after it.
constexpr int lastLevel = 385;

/// How one pet grows. Its effect gains a percent with each early level, and then climbs evenly to the last.
struct Growth {
    const char* slot;
    int64_t firstCheckpoint;
    int firstEffect;
    int lastEffect;
    /// No table may go above this: a chance to block has to leave the attacker some hope.
    int effectLimit;
};

constexpr Growth growths[] = {
    {"petAsset1", 1'000, 10, 200, 1000},
    {"petAsset2", 1'500, 15, 300, 1000},
    {"petAsset3", 2'000, 10, 85, 99},
};

std::string LevelTable(const Growth& growth) {
    constexpr int earlyLevels = 20;
    const int lateGain = growth.lastEffect - growth.firstEffect - earlyLevels;
    std::string table;
    for (int level = 0; level <= lastLevel; ++level) {
        const int64_t checkpoint = growth.firstCheckpoint * (100 + 50 * level + 4 * level * level) / 100;
        const int early = std::min(level, earlyLevels);
        const int effect = growth.firstEffect + early + lateGain * (level - early) / (lastLevel - earlyLevels);
        const int stars = level == 0 ? 0 : 1 + level / 10;
        table += fmt::format("{}-{}-{}*\n", checkpoint / 50 * 50, effect, stars);
    }
    return table;
}

void CheckTable(const std::string& table, const Growth& growth, Problems& problems) {
    const std::regex row(R"(\s*(\d{1,15})-(\d{1,4})-\d{1,9}\*)");
    int level = 0;
    int64_t lastCheckpoint = 1;
    int lastEffect = 0;
    const std::sregex_iterator first(table.begin(), table.end(), row, std::regex_constants::match_continuous);
    for (auto cells = first; cells != std::sregex_iterator(); ++cells, ++level) {
        const std::string where = fmt::format("{}, level {}", growth.slot, level);
        const int64_t checkpoint = std::stoll(cells->str(1));
        const int effect = std::stoi(cells->str(2));
        problems.Require(checkpoint >= lastCheckpoint, where, "a level costs something, and no less than the last");
        problems.Require(effect >= lastEffect, where, "an upgrade never weakens a pet");
        problems.Require(effect <= growth.effectLimit, where, fmt::format("the effect is over {}", growth.effectLimit));
        lastCheckpoint = checkpoint;
        lastEffect = effect;
    }
    problems.Require(level > lastLevel, growth.slot, fmt::format("level {} needs a row checkpoint-value-star*", level));
}

}  // namespace

void GeneratePets(Content& content) {
    for (const Growth& growth : growths) content.TextAssets().AddTable(growth.slot, LevelTable(growth));
}

void CheckPets(const Content& content, Problems& problems) {
    for (const Growth& growth : growths) {
        const std::string* table = content.TextAssets().SlotFile(growth.slot);
        if (problems.Require(table != nullptr, growth.slot, "the pet has no level table")) {
            CheckTable(*table, growth, problems);
        }
    }
}

}  // namespace content
