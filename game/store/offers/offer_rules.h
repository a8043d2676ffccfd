#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/core/dates.h"
#include "game/store/purchase/order.h"

// The arithmetic of timer offers, the multiplying wheel and its guarantee.
namespace game {

inline constexpr int OfferCardCount = 14;
inline constexpr int PurchaseWheelSlots = 16;

/// The card that is on offer, from 0, and when it gives way to the next.
struct OfferDay {
    int position;
    DateTime endTime;
};
OfferDay OfferDayAt(DateTime now);

/// The wheel's multipliers. A list that is too short is repeated, so that every slot has one.
std::vector<int> ParseSlotValues(std::string_view text);

/// How many multiplied purchases fill the guarantee, and the check point that makes it so many (0 for none).
struct GuaranteeStep {
    int countMax;
    int checkPoint;
    bool operator==(const GuaranteeStep&) const = default;
};
GuaranteeStep GuaranteeStepFor(std::span<const int> checkPointList, int guaranteeUse);

/// The good of a just-enough pack as records number it: 1 coins, 2 elixir, 3 pet experience. 0 for other products.
int OptionalType(const Order& order);
/// None for a number that names no good.
std::optional<RewardKind> OptionalKind(int optionalType);

}  // namespace game
