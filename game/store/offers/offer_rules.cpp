/*
 * Works out from its arguments alone which timer card is on offer, the wheel's multipliers, the
 * guarantee's step and the number of an optional pack's good.
 */
#include "game/store/offers/offer_rules.h"

#include "engine/duration.h"
#include "game/core/mire_utility.h"
#include "game/core/texts.h"
#include "game/store/catalogue/products.h"

namespace game {
namespace {

// A kind's position plus one is the number that OptionalType returns and OptionalKind reads back,
// so reordering these changes what a recorded number means.
constexpr std::array optionalKinds{RewardKind::Coin, RewardKind::Elixir, RewardKind::Xp};

}  // namespace

OfferDay OfferDayAt(DateTime now) {
    constexpr auto changeOver = 22h;
    // A card's last minute already belongs to the next one.
    const DateTime soon = now + 1min;
    // At 21:59 on 5 March the day moves on to the 6th, and the card ends at 22:00 on the 6th; at
    // 21:58 it is still the card of the 5th.
    const DateTime day = soon.Date() + (soon.TimeOfDay() >= changeOver ? 24h : 0h);
    return {day.DayOfYear() % OfferCardCount, day + changeOver};
}

std::vector<int> ParseSlotValues(std::string_view text) {
    const std::vector<std::string> fields = Split(TrimEnd(text), "-");
    std::vector<int> values;
    for (size_t slot = 0; slot < PurchaseWheelSlots; ++slot) {
        values.push_back(MireUtility::StrToInt(fields[slot % fields.size()]));
    }
    return values;
}

// Expects ascending check points. With 10, 20, 30, a use of 5 gives {2, 0}, 12 gives {3, 10} and
// 30 gives {99, 30}.
GuaranteeStep GuaranteeStepFor(std::span<const int> checkPointList, int guaranteeUse) {
    constexpr int firstCount = 2;
    constexpr int outOfReach = 99;
    if (checkPointList.empty()) return {outOfReach, 0};
    if (checkPointList.back() <= guaranteeUse) return {outOfReach, checkPointList.back()};
    for (int passed = static_cast<int>(checkPointList.size()) - 1; passed > 0; --passed) {
        if (checkPointList[passed - 1] <= guaranteeUse) return {firstCount + passed, checkPointList[passed - 1]};
    }
    return {firstCount, 0};
}

int OptionalType(const Order& order) {
    if (!products::InFamily(order.index, products::OptionalPacks) || order.goods.empty()) return 0;
    const auto kind = std::ranges::find(optionalKinds, order.goods.front().kind);
    return kind == optionalKinds.end() ? 0 : static_cast<int>(kind - optionalKinds.begin()) + 1;
}

std::optional<RewardKind> OptionalKind(int optionalType) {
    if (optionalType < 1 || optionalType > std::ssize(optionalKinds)) return std::nullopt;
    return optionalKinds[static_cast<size_t>(optionalType - 1)];
}

}  // namespace game
