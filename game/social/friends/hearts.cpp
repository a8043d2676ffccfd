/*
 * Keeps the send and get states of hearts for each user, in a list that is read from and written
 * to one string, and turns a running total of points into rewards along a ladder of steps. Neither
 * class stores anything itself: the caller saves the text and the total.
 */
#include "game/social/friends/hearts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "game/core/mire_utility.h"
#include "game/core/texts.h"

namespace game {

// Rows read id-send-get and end in a star: "ab-12-1-0*" gives user ab-12 with send state 1 and get
// state 0. Of two rows with one id the first is kept.
HeartList::HeartList(std::string_view text) {
    for (const std::string& row : Split(text, "*")) {
        const std::vector<std::string> fields = Split(row, "-");
        if (fields.size() < 3) continue;
        // User ids hold dashes themselves, so the states are counted from the end.
        const size_t idFields = fields.size() - 2;
        const std::string userId = Join(std::span(fields).first(idFields), "-");
        if (std::ranges::count(heartData, userId, &HeartData::userId) > 0) continue;
        heartData.push_back({userId, MireUtility::StrToInt(fields[idFields]), MireUtility::StrToInt(fields.back())});
    }
}

std::string HeartList::ToString() const {
    std::string text;
    for (const HeartData& row : heartData) text += fmt::format("{}-{}-{}*", row.userId, row.sendState, row.getState);
    return text;
}

HeartData& HeartList::Entry(std::string_view userId) {
    const auto found = std::ranges::find(heartData, userId, &HeartData::userId);
    return found != heartData.end() ? *found : heartData.emplace_back(HeartData{std::string(userId)});
}

bool HeartList::Collect(std::string_view userId) {
    const auto found = std::ranges::find(heartData, userId, &HeartData::userId);
    // The exchange clears the state as it reads it, so a heart is collected once. Unlike Entry,
    // this adds no row for an unknown user.
    return found != heartData.end() && std::exchange(found->getState, 0) != 0;
}

void HeartList::ResetDayProcess() {
    for (HeartData& row : heartData) row.sendState = 0;
}

bool HeartList::AnyToSend() const {
    return std::ranges::any_of(heartData, [](const HeartData& row) { return row.sendState != 1; });
}

bool HeartList::AnyWaiting() const {
    return std::ranges::any_of(heartData, [](const HeartData& row) { return row.getState != 0; });
}

HeartLadder::HeartLadder(std::string_view text, VipRewardFactor growth, int level) {
    constexpr std::array kinds{RewardKind::Elixir, RewardKind::Coin, RewardKind::Token, RewardKind::Xp};
    for (const std::string& line : SplitLines(text)) {
        const std::vector<std::string> fields = Split(line, "-");
        const int points = Parse<int>(fields.at(0));
        if (points <= 0) throw std::invalid_argument("a step of the heart ladder takes no points");
        // Types count from 1. A 0 wraps round to a huge index, so at throws for it as it does for
        // 5.
        const RewardKind kind = kinds.at(Parse<int>(fields.at(1)) - size_t{1});
        // A token step gives one token, whatever amount the text names.
        const int64_t amount = kind == RewardKind::Token ? 1 : growth.Grow(Parse<int64_t>(fields.at(2)), level);
        heartRewardList.push_back({points, {kind, amount}});
    }
    if (heartRewardList.empty()) throw std::invalid_argument("the heart ladder has no step");
}

HeartLadder::Position HeartLadder::ProcessCheckPoint(int heartCount) const {
    int rest = std::max(heartCount, 0);
    for (const HearthReward& step : heartRewardList) {
        if (rest < step.ChekPoint) return {step, rest};
        rest -= step.ChekPoint;
    }
    // Past the end the last step repeats: with steps of 10 and 20, a count of 75 leaves 45, which
    // is 5 of 20.
    return {heartRewardList.back(), rest % heartRewardList.back().ChekPoint};
}

std::vector<Reward> HeartLadder::Earned(int heartCount, int points) const {
    std::vector<Reward> rewards;
    for (;;) {
        const Position position = ProcessCheckPoint(heartCount);
        // Progress stays below the step's points, so need is at least 1 and the loop ends. With
        // steps of 10 and 20, a count of 8 and 5 new points, 2 finish the first step and the other
        // 3 fall short of the second.
        const int need = position.step.ChekPoint - position.progress;
        if (points < need) return rewards;
        rewards.push_back(position.step.reward);
        Increase(heartCount, need);
        points -= need;
    }
}

}  // namespace game
