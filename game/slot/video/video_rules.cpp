/*
 * Pure rules of the video rewards, without state: reading a table line, repeating the table and
 * choosing the lock time.
 */
#include "game/slot/video/video_rules.h"

#include "game/core/mire_utility.h"
#include "game/core/texts.h"

namespace game::video {

Step ReadStep(std::string_view line) {
    using enum RewardKind;
    constexpr std::array kinds{Elixir, Coin, Food, Xp, Token};
    const auto fields = Split(line, "-");
    // Kinds count from 1 in the table, so 1 is Elixir and 5 is Token. A 0 wraps round to a huge
    // index, which at() rejects like a 6.
    const RewardKind kind = kinds.at(static_cast<size_t>(MireUtility::StrToInt(fields.at(1))) - 1);
    return {std::max(MireUtility::StrToInt(fields.at(0)), 1), {kind, MireUtility::StrToLong(fields.at(2))}};
}

int WrapStep(int step) {
    constexpr int stepCount = 499;
    constexpr int firstRepeated = 99;
    // Steps 0 to 498 run once; 499 becomes 99, and from there 400 steps repeat.
    return step >= stepCount ? firstRepeated : step;
}

std::chrono::minutes LockTime(int viewsEver) {
    using namespace std::chrono_literals;
    if (viewsEver <= 10) return 1min;
    return viewsEver < 100 ? 2min : 3min;
}

}  // namespace game::video
