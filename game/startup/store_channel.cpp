/*
 * Maps a build's market to the one that takes its payments, to the number kept in the settings,
 * and from that number back to a download page.
 */
#include "game/startup/store_channel.h"

namespace game {

MarketType MarketFor(MarketType build, bool inIran) {
    if (inIran && build == MarketType::GooglePlay) return MarketType::ZarinPal;
    if (inIran && build == MarketType::Ios) return MarketType::IosZarinPal;
    return build;
}

int StoreNumber(MarketType market) {
    switch (market) {
        case MarketType::CafeBazaar: return 1;
        case MarketType::Myket: return 2;
        case MarketType::GooglePlay: return 3;
        case MarketType::ZarinPal:
        case MarketType::IosZarinPal: return 4;
        case MarketType::Ios: return 5;
    }
    return 0;
}

std::string UpdatePage(const Settings& settings, int storeNumber) {
    const AppPages& pages = settings.pages;
    if (storeNumber == StoreNumber(MarketType::CafeBazaar)) return pages.cafeBazaar + settings.packageId;
    if (storeNumber == StoreNumber(MarketType::Myket)) return pages.myket + settings.packageId;
    if (storeNumber == StoreNumber(MarketType::GooglePlay)) return pages.googlePlay + settings.packageId;
    // Numbers 4 and 5, and one that belongs to no channel such as 0, all lead to the links page,
    // without the package id.
    return pages.links;
}

}  // namespace game
