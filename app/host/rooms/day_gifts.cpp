/*
 * Puts the day-bound gifts into the hub. DailyWheelBadge and ComebackGift also fill a start slot
 * with the call that sets them going, while DayLevel and DailyShopGift are just added.
 */
#include "app/host/rooms.h"
#include "game/slot/day/comeback_gift.h"
#include "game/slot/day/daily_shop_gift.h"
#include "game/slot/day/daily_wheel_badge.h"
#include "game/slot/day/day_level.h"

namespace app {

using namespace game;

void AddDayGifts(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<DayLevel>();
    hub.Add<DailyShopGift>();
    auto& wheelBadge = hub.Add<DailyWheelBadge>();
    starts.Fill(Feature::DailyTimer, [&] { wheelBadge.DailyTimer(); });
    auto& comeback = hub.Add<ComebackGift>();
    starts.Fill(Feature::ComebackGift, [&] { comeback.ReturnGiftProcess(); });
}

}  // namespace app
