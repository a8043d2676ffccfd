/*
 * Builds the three day offers from their settings, writes their prices and goods into the store's
 * catalogue and shows them as cards. The cards are filled at start and again whenever the store
 * reports a change.
 */
#include "game/store/shop/day_offers.h"

#include "game/core/config/store_config.h"
#include "game/core/texts.h"
#include "game/store/shop/shop.h"

namespace game {
namespace {

constexpr int OfferCount = 3;
constexpr std::array dailySpriteList{"store/offer_basket", "store/offer_cart", "store/offer_hoard"};

}  // namespace

DayOffers::DayOffers(slotManager& hub)
    : Manager(hub, "DayOffers"),
      dailyOfferPanel(*this, "dailyOfferPanel", "store/DayOffers", Get<Shop>().offerDock, 50) {
    Get<StoreManager>().OnChanged([this] { SetDailyOffer(); });
}

void DayOffers::OnStart() {
    // Drawn once at start, so later refreshes do not move the first page.
    firstPage.Set({}, Random().Range(0, OfferCount));
    SetDailyOffer();
}

// One unfit setting hides the whole panel, not just its card; the next refresh that succeeds shows
// it again.
void DayOffers::SetDailyOffer() {
    try {
        dayOffers.Resize(OfferCount);
        for (int position = 0; position < OfferCount; ++position) Fill(dayOffers[position], position);
        dailyOfferPanel.Show();
    } catch (const std::exception& error) {
        dailyOfferPanel.Hide();
        Log("call Daily Offer Error : {}", error.what());
    }
}

void DayOffers::Fill(Card& card, int position) {
    constexpr std::array offers{&ShopConfig::dayOffer1, &ShopConfig::dayOffer2, &ShopConfig::dayOffer3};
    // The fields are price, elixir, coins in millions, food, experience in thousands and picture.
    // "50000-200-3-100-5-1" sells 200 elixir, 3,000,000 coins, 100 food and 5,000 experience for
    // 50000 with the cart picture. A missing field or a picture outside the list makes at() throw.
    const auto fields = Split(TrimEnd(ShopConfig::Read(Prefs()).*offers.at(position)), "-");
    const auto field = [&](size_t number, int64_t unit = 1) {
        return CheckedMultiply(MireUtility::StrToLong(fields.at(number)), unit);
    };

    const int index = products::DayOffers + position;
    auto& store = Get<StoreManager>();
    store.SetTomanPrice(index, static_cast<double>(field(0)));
    store.SetGoods(index, {.coin = field(2, 1'000'000), .elixir = field(1), .food = field(3), .xP = field(4, 1'000)});
    // Taken after the price and goods are set, since the order is drawn from the catalogue.
    const Order order = store.OrderOf(index);
    card.name.Set(store.At(index).productName);
    card.picture.Set(dailySpriteList.at(static_cast<size_t>(field(5))));
    // Cards are reused between refreshes, so the old goods must go first.
    card.goods.Clear();
    for (const Reward& good : order.goods) card.goods.Add().Set(*this, good);
    card.buy.SetText(store.PriceText(index));
    card.buy.onClick = [&store, order] { store.PurchaseProduct(order); };
}

}  // namespace game
