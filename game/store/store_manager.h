#pragma once

#include "engine/ports/billing.h"
#include "game/slot/manager.h"
#include "game/store/catalogue/products.h"
#include "game/store/purchase/order.h"

namespace game {

/// What festivals and campaigns change in the store.
struct StoreBoosts {
    /// Multiplies every coin, elixir and pet pack.
    int couponValue = 1;
    /// A percent on every credit of the purchase meter.
    int walletFestivalValue = 0;

    // These act elsewhere, and are only noted with each purchase.
    int vipFestivalValue = 0;
    int architectValue = 0;
    int petFestivalValue = 0;
    int guaranteeMinFactor = 0;
};

/// The catalogue with its prices, and the door through which every feature sells. See docs/store.md.
class StoreManager : public Manager {
public:
    using Seller = std::function<void(const Purchase&)>;

    explicit StoreManager(slotManager& hub);

    /// Asks for the payment. The outcome comes later, perhaps after a restart, or never.
    void PurchaseProduct(Order order);
    /// The same for the goods that the catalogue gives the product.
    void PurchaseProduct(int index) { PurchaseProduct(OrderOf(index)); }
    /// The handler runs once for each paid order that names the key. Add it in a constructor: it may be called before
    /// its feature has started, and must put what was bought into the save record before it returns.
    void AddSeller(std::string key, Seller handler);

    /// These throw for an index outside the catalogue.
    const Product& At(int index) const { return entries.at(static_cast<size_t>(index)); }
    Order OrderOf(int index) const;
    /// 0 for a product without a price, which cannot be bought.
    double Price(int index) const { return ReadPrice(At(index).price).value_or(0); }
    /// "14.900 تومان", "$14.99".
    std::string PriceText(int index) const { return MoneyText(Price(index)); }
    /// Applies a configured price. That is for Persian only: elsewhere the catalogue's or the channel's holds.
    void SetTomanPrice(int index, double price);
    /// Gives an offer its configured coins, elixir, food and experience.
    void SetGoods(int index, const Product& goods);
    /// What the festival coupon multiplies this product by.
    int CouponOf(int index) const;

    const std::vector<Product>& Products() const { return entries; }
    std::optional<int> ProcessIndex(std::string_view productId) const;
    /// Entry 0's for an unknown identifier.
    double ProcessPrice(std::string_view productId) const { return Price(ProcessIndex(productId).value_or(0)); }

    /// An amount in the store's currency, written as every price is (game/core/money.h).
    std::string MoneyText(double amount) const;
    /// The same for a whole amount written with unit words, as cash prizes are: "$15 Thousand".
    std::string MoneyWords(int64_t amount, UnitWords words = UnitWords::Long) const;
    /// The currency word or sign of every price: tomans in Persian, else the channel's currency.
    std::string GetCurrencyDisplay() const;
    /// The currency code for records.
    std::string CurrencyDisplaySet() const { return Localize().IsPersian() ? "USD" : currencyCode; }
    const std::string& CurrencyCode() const { return currencyCode; }
    void TakeChannelPrices(const std::vector<engine::Billing::Listing>& listings);

    const StoreBoosts& Boosts() const { return boosts; }
    void SetBoosts(const StoreBoosts& next);
    /// Listeners run when the channel has reported its prices, and when the boosts change.
    void OnChanged(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

    void ShowAllProducts() const;

private:
    void ParseTextAssetToProductsList();
    void SetCoinValue(int villNumber);
    void SetPriceShop();
    void Changed();
    Product& Entry(int index) { return entries.at(static_cast<size_t>(index)); }

    std::vector<Product> entries;
    std::string currencyCode;
    StoreBoosts boosts;
    std::vector<std::function<void()>> listeners;
};

}  // namespace game
