#pragma once

#include <string>

#include "game/core/settings.h"

namespace game {

/// The channel through which a device buys. Google Play and the App Store take no payments in Iran, so there those
/// builds use the gateway.
MarketType MarketFor(MarketType build, bool inIran);

/// The number that the stored setting "pStore" holds for a channel.
int StoreNumber(MarketType market);

/// Where a player of this stored channel gets a newer version.
std::string UpdatePage(const Settings& settings, int storeNumber);

}  // namespace game
