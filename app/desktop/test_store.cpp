/*
 * Sells products from the catalogue and keeps the receipts in a text file until they are consumed.
 * Connect sets the channel and the listings, and Purchase refuses as long as there is no channel.
 * Purchase prepares a signed receipt, waits for the dialog and returns the result, whose outcome
 * Choose has set by then. Receipts that were paid or delayed go into held and the file;
 * HeldPurchases reports them, and Consume takes them out.
 */
#include "app/desktop/test_store.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

#include "engine/files.h"
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "game/core/mire_utility.h"
#include "game/core/money.h"
#include "game/core/texts.h"
#include "game/store/catalogue/products.h"

namespace app {
namespace {

constexpr auto HeldFile = "test_store.txt";
constexpr auto Latency = 0.3s;
constexpr auto Delay = 20s;
/// The store channel that the server knows this store's receipts by.
constexpr auto Issuer = "test";

}  // namespace

// A missing file reads as no purchases. The file holds no signatures: each receipt is signed again
// here, so after a change of key the old purchases carry signatures under the new one.
TestStore::TestStore(engine::Scene& kept, std::string key) : Component(kept, "TestStore"), key(std::move(key)) {
    for (const std::string& line : game::SplitLines(engine::ReadFile(runtime.folders.data / HeldFile).value_or(""))) {
        const auto fields = game::Split(line, " ");
        // The account may be absent, and then counts as empty. Lines with fewer than two fields
        // are skipped.
        if (fields.size() >= 2) held.push_back(Signed(fields[0], fields[1], fields.size() > 2 ? fields[2] : ""));
    }
}

/// HMAC-SHA256 under the key, over the account, the product and the reference, each on a line of its own.
engine::Billing::Receipt TestStore::Signed(std::string productId, std::string reference, std::string account) const {
    // The account leads the text although it is the last parameter; another order would give
    // another signature. The text must be built before the strings are moved into the receipt
    // below.
    const std::string text = fmt::format("{}\n{}\n{}", account, productId, reference);
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
    // The init, update and final calls take a key of any length, where the one-call
    // crypto_auth_hmacsha256 expects exactly 32 bytes.
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    crypto_auth_hmacsha256_final(&state, mac.data());
    return {.productId = std::move(productId),
            .reference = std::move(reference),
            .account = std::move(account),
            .issuer = Issuer,
            .signature = fmt::format("{:02x}", fmt::join(mac, ""))};
}

engine::Task<std::optional<std::vector<engine::Billing::Listing>>> TestStore::Connect(
    Channel wanted, std::vector<std::string> productIds) {
    co_await engine::RealTime(Latency);
    // On this way out the channel and listings of an earlier Connect stay as they were.
    if (runtime.prefs.GetInt("testStoreMissing") == static_cast<int>(wanted)) co_return std::nullopt;
    channel = wanted;
    // Filled for whichever channel is connected, even when the caller gets an empty list below,
    // since Describe looks prices up here. To the caller an empty list still means connected; only
    // nullopt means that the store is missing.
    listings.clear();
    const auto priceList = engine::ReadFile(runtime.folders.package / game::CatalogueFile(game::Language::English));
    for (const game::Product& product : game::ParseCatalogue(priceList.value_or("")).products) {
        if (std::ranges::count(productIds, product.productId) == 0) continue;
        // A price that is not a number counts as 0 dollars instead of stopping the loop.
        const double dollars = game::TryParse<double>(product.price).value_or(0);
        listings.push_back(
            {product.productId, product.price,
             game::MoneyText(dollars, game::MireUtility::GetCurrencySymbol("USD"), game::Language::English), "USD"});
    }
    // Every store knows its prices, and shows them on its own page, but only Google Play tells the game.
    if (channel != Channel::GooglePlay) co_return std::vector<Listing>();
    co_return listings;
}

engine::Task<engine::Billing::Result> TestStore::Purchase(Request request) {
    // An open panel belongs to a purchase that is still waiting, and both would write to the same
    // result.
    if (channel == Channel::None || panel.Shown()) co_return Result{.error = "unavailable"};
    // An app store sells a product again only when the last one has been consumed.
    if (channel != Channel::Gateway && std::ranges::count(held, request.productId, &Receipt::productId) > 0) {
        // Delayed receipts are in held as well, so they block a second sale even while
        // HeldPurchases leaves them out.
        co_return Result{.error = "already owned"};
    }
    // The serial goes up and is stored with each attempt, so two purchases in the same millisecond
    // still differ: serial 7 at 5000 ms gives "5000.7". The reference has no space in it, which
    // the file's format depends on.
    const int serial = runtime.prefs.GetInt("testStoreSerial") + 1;
    runtime.prefs.SetInt("testStoreSerial", serial);
    const std::string reference = fmt::format("{}.{}", runtime.ports.device->UnixTime().count(), serial);
    // Starts as Cancelled, so closing the panel without pressing a button counts as a cancelled
    // purchase. Choose changes only the outcome.
    result = {Outcome::Cancelled, Signed(request.productId, reference, request.account), "declined"};

    Describe(request);
    const auto shown = panel.Hold();
    co_await panel.Closed();
    co_await engine::RealTime(Latency);
    co_return result;
}

engine::Task<std::vector<engine::Billing::Receipt>> TestStore::HeldPurchases() {
    co_await engine::NextFrame();
    // Works on a copy: the delayed receipts must stay in held, or the next Store would drop them
    // from the file.
    std::vector<Receipt> due = held;
    std::erase_if(due, [this](const Receipt& receipt) { return std::ranges::count(delayed, receipt.reference) > 0; });
    co_return due;
}

engine::Task<bool> TestStore::Consume(std::string reference) {
    co_await engine::RealTime(Latency);
    // Counts down to zero: with 2 stored, two calls fail and the third succeeds.
    if (const int failures = runtime.prefs.GetInt("testStoreConsumeFails"); failures > 0) {
        runtime.prefs.SetInt("testStoreConsumeFails", failures - 1);
        co_return false;
    }
    // An unknown reference removes nothing and still counts as consumed.
    std::erase_if(held, [&](const Receipt& receipt) { return receipt.reference == reference; });
    Store();
    co_return true;
}

void TestStore::Describe(const Request& request) {
    // The screen words the channel by its number, in the player's language.
    constexpr std::array names{"", "Cafe Bazaar", "Myket", "Google Play", "Zarinpal"};
    channelText.Set(names.at(static_cast<size_t>(channel)), static_cast<int64_t>(channel));
    productText.Set(channel == Channel::Gateway ? request.description : request.productId);
    const auto listing = std::ranges::find(listings, request.productId, &Listing::productId);
    if (channel == Channel::Gateway) {
        priceText.Set(game::MoneyText(static_cast<double>(request.rials), "IRR", game::Language::Persian));
    } else {
        // The price stays blank for a product that is not in the listings, or when the language is
        // "fa". The iterator is compared with the end before it is used.
        priceText.Set(listing != listings.end() && runtime.language != "fa" ? listing->formattedPrice : "");
    }
}

void TestStore::Choose(Outcome outcome) {
    // Set before the panel hides, because its closing lets Purchase go on and return this result.
    result.outcome = outcome;
    panel.Hide();
    if (outcome != Outcome::Paid && outcome != Outcome::Delayed) return;
    held.push_back(result.receipt);
    Store();
    if (outcome == Outcome::Paid) return;
    // This list lives in memory only, while the receipt is already in the file. After a restart
    // HeldPurchases therefore reports it at once.
    delayed.push_back(result.receipt.reference);
    // The reference is copied into the callback, since another purchase may overwrite result
    // before the delay is over.
    After(Delay, [this, reference = result.receipt.reference] {
        // Released before the callback, so that a call to HeldPurchases from there already finds
        // the receipt.
        std::erase(delayed, reference);
        if (onLatePayment) onLatePayment();
    });
}

void TestStore::Store() const {
    std::string lines;
    for (const Receipt& receipt : held) {
        // The constructor splits these lines at spaces, so a space within a field would shift the
        // ones after it.
        lines += fmt::format("{} {} {}\n", receipt.productId, receipt.reference, receipt.account);
    }
    engine::WriteFile(runtime.folders.data / HeldFile, lines);
}

}  // namespace app
