/*
 * Connects to the store channel that the preference pStore names, takes payments through it and
 * turns their outcomes into analytics events, messages and log lines. Connect has to succeed
 * before Pay can reach the billing port: it sets connected and fills listings, and Obstacle reads
 * both to turn a payment away. The channel is read from the preference anew at each use, so a
 * change of pStore redirects the names, prices and payments that follow.
 */
#include "game/store/purchase/store_channel_link.h"

#include "game/core/backend/backend_client.h"
#include "game/core/config/store_config.h"
#include "game/core/device_info.h"
#include "game/store/catalogue/store_rules.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

using Billing = engine::Billing;
using enum Billing::Channel;

/// A channel's name and its design events. An empty event is not sent.
struct ChannelProfile {
    std::string_view name;
    std::string_view started;
    std::string_view missing;
    std::string_view asked;
    std::string_view succeeded;
};

// The rows are found by the channel's numeric value, so they must keep the order of the enum; the
// empty first row answers for value 0. A value past the fifth row makes at() throw.
const ChannelProfile& ProfileOf(Billing::Channel channel) {
    static constexpr std::array<ChannelProfile, 5> profiles{{
        {},
        {"Bazaar", "StoreInitialized:Bazaar:Success", "StoreInitialized:Bazaar:Failed", "PurchaseStart:Bazaar", ""},
        {"Myket", "StoreInitialized:Myket", "StoreInitialized:Myket:Failed", "PurchaseStart:Myket",
         "PurchaseSucceed:Myket"},
        {"Google", "", "", "", ""},
        {"Zarinpal", "StoreInitialized:Zarinpal", "StoreInitialized:ZarinPal:Failed", "PurchaseStartZarinPal",
         "PurchaseSucceed:ZarinPal"},
    }};
    return profiles.at(static_cast<size_t>(channel));
}

void Send(const Analytics& analytics, std::string_view event) {
    if (!event.empty()) analytics.DesignEvent(event);
}

}  // namespace

engine::Task<> StoreChannelLink::Connect() {
    Log("Store Number : {}", Prefs().GetInt("pStore"));
    if (Current() == None) co_return;
    std::vector<std::string> productIds;
    for (const Product& product : Get<StoreManager>().Products()) productIds.push_back(product.productId);

    const auto offered = co_await runtime.ports.billing->Connect(Current(), productIds);
    connected = offered.has_value();
    if (connected) listings = *offered;
    // Comes before the fallback below rewrites pStore, so that a failed Bazaar start is reported
    // under Bazaar's name and not under the gateway's.
    ReportStart();
    if (connected && Current() == GooglePlay) Get<StoreManager>().TakeChannelPrices(listings);
    if (!connected && Current() == CafeBazaar) {
        // The nested call reads the gateway from the preference. It cannot fall back again,
        // because the condition holds for CafeBazaar alone, so the recursion is one level deep.
        Prefs().SetInt("pStore", static_cast<int>(Gateway));
        co_await Connect();
    }
}

// The purchase is taken by value, so it lives in the coroutine's frame while the billing port is
// awaited.
engine::Task<Billing::Result> StoreChannelLink::Pay(Purchase purchase) {
    constexpr int rialsPerToman = 10;
    // With an obstacle the port is not asked and the outcome stays at the default of Result; the
    // failure branch below relies on that default being neither Paid nor Delayed.
    Billing::Result result{.error = Obstacle(purchase.productId)};
    if (result.error.empty()) {
        Billing::Request request{.productId = purchase.productId, .account = Client().UserId()};
        if (Current() == Myket) request.payload = Save().uId;
        if (Current() == Gateway) {
            Log("{}  , Price : {}", purchase.productId, Charged(purchase.price));
            // The price is multiplied by ten before Charged applies the discount, and truncated
            // last: if Charged gives 12345.6, then 12345 rials are asked.
            request.rials = Truncate(Charged(purchase.price * rialsPerToman));
            request.description = Text("buy") + " " + purchase.productId;
        }
        Send(Analytics(), ProfileOf(Current()).asked);
        result = co_await runtime.ports.billing->Purchase(request);
    }
    // A delayed payment is not settled, so it goes back to the caller with neither a success nor a
    // failure reported.
    if (result.outcome == Billing::Outcome::Paid) {
        Send(Analytics(), ProfileOf(Current()).succeeded);
    } else if (result.outcome != Billing::Outcome::Delayed) {
        ReportFailure(purchase.productId, result);
    }
    co_return result;
}

StoreChannelLink::Channel StoreChannelLink::Current() const {
    const int storeNumber = Prefs().GetInt("pStore");
    // Zero, a negative number or one above Gateway counts as None, which also keeps ProfileOf
    // within its table.
    return storeNumber > 0 && storeNumber <= static_cast<int>(Gateway) ? static_cast<Channel>(storeNumber) : None;
}

std::string StoreChannelLink::Name() const {
    return std::string(ProfileOf(Current()).name);
}

double StoreChannelLink::Charged(double price) const {
    return Current() == Gateway ? GatewayPrice(price, ShopConfig::Read(Prefs()).gatewayDiscount) : price;
}

void StoreChannelLink::ReportStart() {
    Send(Analytics(), connected ? ProfileOf(Current()).started : ProfileOf(Current()).missing);
    if (connected) return;
    if (Current() == CafeBazaar) MessageSet(Text("storeNoBazaar"));
    if (Current() == Myket) MessageSet(Text("storeNoMyket"));
    if (Current() == GooglePlay) Log("Google IAP Initialization Failed: {}", "unavailable");
}

std::string StoreChannelLink::Obstacle(const std::string& productId) {
    if (!connected) {
        if (Current() == GooglePlay) Log("Google Store not initialized!");
        return "not connected";
    }
    // Google sells only what it listed during Connect, so a product added to the catalogue later
    // is refused until the next successful connection.
    if (Current() == GooglePlay && std::ranges::count(listings, productId, &Billing::Listing::productId) == 0) {
        Log("Google Product {} not found or not available", productId);
        return "not for sale";
    }
    // The channel is tested first, so the time zone is checked for gateway payments only.
    if (Current() == Gateway && slManager.game.Device().CheckTimeZone()) {
        Log(" Purchase Error TZ ");
        Analytics().DesignEvent("PurchaseTimeZoneNotSupport");
        return "time zone";
    }
    return {};
}

void StoreChannelLink::ReportFailure(const std::string& productId, const Billing::Result& result) {
    // Only the gateway tells a cancelled payment from a failed one; the other channels treat both
    // alike.
    const bool cancelled = result.outcome == Billing::Outcome::Cancelled;
    switch (Current()) {
        case CafeBazaar: Log("Bazaar Purchase Error : {}", result.error); return Increase(Save().BuysError);
        case Myket: return Analytics().DesignEvent("PurchaseFailed:Myket:" + result.error);
        case GooglePlay: return Log("Google Purchase Failed: {}, Reason: {}", productId, result.error);
        case Gateway: return Analytics().DesignEvent(cancelled ? "PurchaseCancel:ZarinPal" : "PurchaseFailed:ZarinPal");
        case None: return;
    }
}

}  // namespace game
