/*
 * Turns a balloon's type and draw into its reward: a base amount for the type is grown by the
 * player's level, then held to a floor.
 */
#include "game/slot/balloons/balloon_rules.h"

namespace game::balloons {
namespace {

int64_t BaseAmount(Type type, int64_t draw) {
    switch (type) {
        case Type::Coins: return draw * 75'000;
        case Type::Food: return draw / 14;
        case Type::Xp: return draw * 4;
        default: return draw;
    }
}

}  // namespace

// The five jackpots need an exact luck, so luck 54 gives 500 from a bet of 500 on, but 5 at a bet
// of 499.
int DrawCap(int luck, int bet) {
    struct Jackpot {
        int luck;
        int leastBet;
        int cap;
    };
    constexpr Jackpot jackpots[] = {{34, 0, 200}, {25, 0, 100}, {54, 500, 500}, {72, 500, 725}, {95, 2500, 1000}};
    if (luck >= 251) return bet;
    if (luck >= 173 && luck <= 198) return 25;
    for (const Jackpot& jackpot : jackpots) {
        if (luck == jackpot.luck && bet >= jackpot.leastBet) return jackpot.cap;
    }
    return 5;
}

// A Food draw of 10 divides to 0 and is raised to 1 before growing; at level 5, a grown amount of
// 3 pays 10.
Reward GiftOf(Type type, int draw, int level, VipRewardFactor growth) {
    const int64_t amount = growth.GrowAndRound(std::max<int64_t>(BaseAmount(type, draw), 1), level);
    return {KindOf(type), amount < level ? int64_t{2} * level : amount};
}

RewardKind KindOf(Type type) {
    switch (type) {
        case Type::Coins: return RewardKind::Coin;
        case Type::Food: return RewardKind::Food;
        case Type::Xp: return RewardKind::Xp;
        default: return RewardKind::Elixir;
    }
}

}  // namespace game::balloons
