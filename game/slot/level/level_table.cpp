/*
 * Parses the table of player levels from text and works out a reduced elixir price.
 */
#include "game/slot/level/level_table.h"

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {

std::vector<PlayerLevel> ReadLevelTable(std::string_view text) {
    using namespace MireUtility;
    std::vector<PlayerLevel> levels;
    for (const std::string& line : SplitLines(text)) {
        const auto parts = Split(line, "-");
        // A row's index is its level, so skipping a short line would shift all later levels; a
        // fifth part is ignored.
        if (parts.size() < 4) throw std::invalid_argument("a player level needs four numbers: " + line);
        levels.push_back({StrToLong(parts[0]), StrToLong(parts[1]), StrToInt(parts[2]), StrToInt(parts[3])});
    }
    if (levels.empty()) throw std::invalid_argument("the table of player levels is empty");
    return levels;
}

int64_t DiscountedNeed(int64_t elixirRequired, int percent) {
    // A need of 1'000 at 25 percent loses 250 and leaves 750.
    return elixirRequired - Scale(elixirRequired, static_cast<float>(percent) / 100);
}

}  // namespace game
