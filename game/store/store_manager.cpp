/*
 * Loads the catalogue for the player's language, lays the configured pack sizes and prices over
 * it, and turns its entries into orders. Payment and delivery are passed on to PurchaseFlow and
 * PurchaseGrants. Channel prices and boosts arrive later and change what is held here, after which
 * the listeners run so that screens can redraw.
 */
#include "game/store/store_manager.h"

#include "engine/files.h"
#include "game/core/config/store_config.h"
#include "game/core/money.h"
#include "game/core/texts.h"
#include "game/store/catalogue/store_rules.h"
#include "game/store/purchase/purchase_flow.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {

using namespace products;

// The catalogue must be parsed first: the other two steps write into its entries through Entry,
// which throws for an index that is not there.
StoreManager::StoreManager(slotManager& hub) : Manager(hub, "StoreManager") {
    ParseTextAssetToProductsList();
    runtime.stage.Call([this] { SetCoinValue(Save().VillageNumber); });
    SetPriceShop();
}

void StoreManager::PurchaseProduct(Order order) {
    Get<PurchaseFlow>().Begin(std::move(order));
}

void StoreManager::AddSeller(std::string key, Seller handler) {
    Get<PurchaseGrants>().AddSeller(std::move(key), std::move(handler));
}

Order StoreManager::OrderOf(int index) const {
    using enum RewardKind;
    const Product& product = At(index);
    // Only coins, elixir and experience grow with the coupon. Under a coupon of 2, a pet pack with
    // 100 experience and 3 food gives 200 and 3.
    const auto boosted = [&](int64_t amount) { return SaturatingMultiply(amount, CouponOf(index)); };
    std::vector<Reward> goods{{Elixir, boosted(product.elixir)},
                              {Coin, boosted(product.coin)},
                              {Food, product.food},
                              {Xp, boosted(product.xP)},
                              {Token, product.token}};
    // A product carries amounts for all five kinds, and those at zero or below must not become
    // goods of the order.
    std::erase_if(goods, [](const Reward& good) { return good.amount <= 0; });
    return {.index = index, .goods = std::move(goods)};
}

// Listeners are not told. TokenWallet calls this from its own OnChanged listener, so a call to
// Changed here would go round without end.
void StoreManager::SetTomanPrice(int index, double price) {
    if (Localize().IsPersian()) Entry(index).price = fmt::format("{}", price);
}

// Zeros are copied too, which takes that good out of later orders. Tokens, price and identifier
// stay as they were.
void StoreManager::SetGoods(int index, const Product& goods) {
    for (const auto good : {&Product::coin, &Product::elixir, &Product::food, &Product::xP}) {
        Entry(index).*good = goods.*good;
    }
}

int StoreManager::CouponOf(int index) const {
    const bool pack = InFamily(index, CoinPacks) || InFamily(index, ElixirPacks) || InFamily(index, PetPacks);
    return pack ? boosts.couponValue : 1;
}

// The first match wins if two entries count as the same product.
std::optional<int> StoreManager::ProcessIndex(std::string_view productId) const {
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (SameProduct(At(index).productId, productId)) return index;
    }
    return std::nullopt;
}

std::string StoreManager::MoneyText(double amount) const {
    // The qualifier is needed: inside the class the plain name finds the member, which hides the
    // free function.
    return game::MoneyText(amount, GetCurrencyDisplay(), Localize().LanguageType());
}

std::string StoreManager::MoneyWords(int64_t amount, UnitWords words) const {
    return Localize().MoneyWords(amount, GetCurrencyDisplay(), words);
}

std::string StoreManager::GetCurrencyDisplay() const {
    if (Localize().IsPersian()) return Text("toman");
    // Until a channel listing has brought a currency code, the dollar sign stands in.
    return MireUtility::GetCurrencySymbol(currencyCode.empty() ? "USD" : currencyCode);
}

void StoreManager::TakeChannelPrices(const std::vector<engine::Billing::Listing>& listings) {
    // Persian prices are worded as tomans, which this channel does not charge in.
    if (Localize().IsPersian()) return;
    // An entry without a listing keeps the price it had. The store has one currency for all
    // entries, taken from the last listing that matched.
    for (Product& product : entries) {
        const auto listing = std::ranges::find(listings, product.productId, &engine::Billing::Listing::productId);
        if (listing == listings.end()) {
            Log("Google Product with ID {} not found or unavailable.", product.productId);
            continue;
        }
        product.price = listing->price;
        product.priceLocalize = listing->formattedPrice;
        currencyCode = listing->currencyCode;
        Log("Google Product: {} | Updated Price: {} | Price Localize : {}", product.productId, product.price,
            product.priceLocalize);
    }
    Changed();
}

void StoreManager::SetBoosts(const StoreBoosts& next) {
    // Compared before the assignment, while the old coupon can still be seen.
    if (boosts.couponValue > 1 && next.couponValue <= 1) Log(" Coupon De Active ");
    boosts = next;
    // Pack amounts are multiplied by this, so a 0 would empty every pack that the coupon covers. 1
    // means no coupon.
    boosts.couponValue = std::max(boosts.couponValue, 1);
    Changed();
}

void StoreManager::ShowAllProducts() const {
    for (const Product& product : entries) {
        Log("All Product: {} |  Price: {} | Price Localize : {}", product.productName, product.price,
            product.priceLocalize);
    }
}

// A file that cannot be read is parsed as empty text, and errors in single entries are logged
// while the products that were parsed are kept.
void StoreManager::ParseTextAssetToProductsList() {
    const auto text = engine::ReadFile(runtime.folders.package / CatalogueFile(Localize().LanguageType()));
    Catalogue catalogue = ParseCatalogue(text.value_or(""));
    for (const std::string& error : catalogue.errors) Log("{}", error);
    entries = std::move(catalogue.products);
    Log("{} products successfully loaded from file.", entries.size());
}

void StoreManager::SetCoinValue(int villNumber) {
    const auto bases = [](std::string_view text) {
        std::vector<int64_t> list = MireUtility::StrToLongList(text);
        // Makes the indexing below valid for a list of any length: with four configured numbers
        // packs 4 and 5 get a base of 0, and numbers beyond the last pack are dropped.
        list.resize(PackCount);
        return list;
    };
    const ShopConfig config = ShopConfig::Read(Prefs());
    const auto coinValueBase = bases(config.coinBase);
    const auto elixirValueBase = bases(config.elixirBase);
    const auto xpValue = bases(config.xpBase);
    constexpr std::array<int64_t, PackCount> petFood{1, 3, 12, 25, 75, 175};
    for (int pack = 0; pack < PackCount; ++pack) {
        Entry(CoinPacks + pack).coin = CoinPackSize(coinValueBase[pack], villNumber);
        Entry(ElixirPacks + pack).elixir = ElixirPackSize(elixirValueBase[pack], pack, villNumber);
        Entry(PetPacks + pack).xP = xpValue[pack];
        Entry(PetPacks + pack).food = petFood[pack];
    }
}

// One price serves the same tier in all three families: "10-20" prices packs 0 and 1 of each, and
// higher tiers keep the catalogue's price. Empty pieces are dropped before counting, so "10--20"
// means the same.
void StoreManager::SetPriceShop() {
    if (!Localize().IsPersian()) return;
    const std::string text = ShopConfig::Read(Prefs()).packPrices;
    Log("Shop Price : {}", text);
    const std::vector<std::string> priceList = Split(TrimEnd(text), "-", EmptyPieces::Drop);
    for (int tier = 0; tier < std::min<int64_t>(std::ssize(priceList), PackCount); ++tier) {
        for (const int family : {CoinPacks, ElixirPacks, PetPacks}) Entry(family + tier).price = priceList[tier];
    }
}

// Runs the listeners in the order they were added. A listener must not add another one, because
// growing the vector would invalidate this loop.
void StoreManager::Changed() {
    for (const auto& listener : listeners) runtime.stage.Call(listener);
}

}  // namespace game
