/*
 * Checks which market a build uses inside and outside Iran, and the number given to one of them.
 */
#include "game/startup/store_channel.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StoreChannel, OnlyGooglePlayAndIosGiveWayToTheGatewayInIran) {
    using enum MarketType;
    // Being in Iran changes only the first and third rows; the last two builds keep their own
    // market there.
    const struct {
        MarketType build;
        bool inIran;
        MarketType market;
    } cases[] = {{GooglePlay, true, ZarinPal},
                 {GooglePlay, false, GooglePlay},
                 {Ios, true, IosZarinPal},
                 {CafeBazaar, true, CafeBazaar},
                 {Myket, true, Myket}};
    for (const auto& [build, inIran, market] : cases) {
        EXPECT_EQ(MarketFor(build, inIran), market) << MarketTypeNames.Name(build) << " " << inIran;
    }
    EXPECT_EQ(StoreNumber(ZarinPal), 4);
}

}  // namespace
}  // namespace game
