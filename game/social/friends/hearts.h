#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/numbers.h"
#include "game/slot/reward.h"

namespace game {

/// Where the hearts between the player and one friend stand.
struct HeartData {
    std::string userId;
    /// 0 while today's heart may still be sent.
    int sendState = 0;
    /// Not 0 while a heart from this friend waits.
    int getState = 0;
};

/// The heart states of all friends, stored as rows of "id-send-get*".
class HeartList {
public:
    /// Leaves out unreadable rows, and keeps the first row of each id.
    explicit HeartList(std::string_view text);
    std::string ToString() const;

    /// A friend who is not listed yet is added, with nothing sent and nothing waiting.
    HeartData& Entry(std::string_view userId);
    /// Takes the friend's waiting heart. False when there is none.
    bool Collect(std::string_view userId);
    /// Every friend may be sent a heart again; those that wait stay.
    void ResetDayProcess();

    bool AnyToSend() const;
    bool AnyWaiting() const;

private:
    std::vector<HeartData> heartData;
};

/// One step of the heart ladder.
struct HearthReward {
    int ChekPoint = 0;
    Reward reward;
};

/// The rewards that the total of heart points climbs through. The last step repeats.
class HeartLadder {
public:
    struct Position {
        HearthReward step;
        int progress = 0;
    };

    /// One line "points-type-amount" for each step. Throws for a malformed line, and for no line at all.
    HeartLadder(std::string_view text, VipRewardFactor growth, int level);

    /// A total at the very end of a step stands at the start of the next.
    Position ProcessCheckPoint(int heartCount) const;
    /// The rewards of the steps that `points` more would finish.
    std::vector<Reward> Earned(int heartCount, int points) const;

private:
    std::vector<HearthReward> heartRewardList;
};

}  // namespace game
