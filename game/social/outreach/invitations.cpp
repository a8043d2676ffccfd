/*
 * Chooses the page or app link for a store channel, and finds where a number of uses stands on a
 * reward ladder.
 */
#include "game/social/outreach/invitations.h"

#include "game/core/settings.h"
#include "game/slot/outside/links.h"
#include "game/startup/store_channel.h"

namespace game {

std::string StoreWebPage(const Settings& settings, int storeNumber) {
    if (storeNumber == StoreNumber(MarketType::ZarinPal)) storeNumber = StoreNumber(MarketType::GooglePlay);
    const std::string page = UpdatePage(settings, storeNumber);
    return page == settings.pages.links ? "" : page;
}

std::string RatingPage(const Settings& settings, int storeNumber, bool android) {
    const std::string webPage = StoreWebPage(settings, storeNumber);
    // An empty web page ends the search on Android too, before an app link is built.
    if (!android || webPage.empty()) return webPage;
    if (storeNumber == StoreNumber(MarketType::CafeBazaar)) return CafeIntent::OpenAPP(settings.packageId);
    if (storeNumber == StoreNumber(MarketType::Myket)) return "myket://comment?id=" + settings.packageId;
    return "market://details?id=" + settings.packageId;
}

// The steps must rise by count, as the walk stops at the first one above `uses`. With counts 5, 10
// and 20, 12 uses have reached 10 with 20 next, and 3 uses have reached none.
ReferralStanding StandingOn(std::span<const ReferralStep> ladder, int uses) {
    std::optional<ReferralStep> reached;
    for (const ReferralStep& step : ladder) {
        if (step.count > uses) return {reached, step};
        reached = step;
    }
    return {reached, std::nullopt};
}

}  // namespace game
