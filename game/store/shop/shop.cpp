/*
 * Opens the shop screen and keeps its pack tiles, elixir figure, coupon header and payment note in
 * step with the store. ShopOpen is the guarded way in and ends in Show, which can also be called
 * directly and checks nothing. Refresh redraws from the current store and save, so it may run at
 * any time; store changes call it, and an elixir change redraws only that figure.
 */
#include "game/store/shop/shop.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/wallet/wallets.h"
#include "game/store/purchase/store_channel_link.h"

namespace game {
namespace {

// The comparison in Refusal includes this number: 30 spins are still refused, 31 are enough.
constexpr int SpinsBeforeShop = 30;
constexpr int PetPackVillage = 4;
/// From this village on the elixir packs are large, and their amounts are written without separators.
constexpr int PlainElixirVillage = 40;

}  // namespace

Shop::Shop(slotManager& hub)
    : Manager(hub, "Shop"), couponIcon(*this, "couponIcon", "store/CouponIcon", Get<MainPages>().eventIcons, 40) {
    Get<StoreManager>().OnChanged([this] { Refresh(); });
    Get<Wallets>().OnElixirChanged([this] { ShowElixir(); });
    shopPanel.onShown = [this] { CountOpening(); };
    couponButton.onClick = [this] {
        if (Get<MainPages>().Free()) ShopOpen();
    };
}

// On another player's village the call ends silently; only a refusal by spin count is told to the
// player.
void Shop::ShopOpen(ShopSection section) {
    if (Get<MainPages>().Current() == Page::OtherVillage) return;
    if (const std::string_view refusal = Refusal(); !refusal.empty()) return MessageSet(Text(refusal));
    Show(section);
}

std::string_view Shop::Refusal() const {
    return Save().CurrentSpineCount <= SpinsBeforeShop ? "shopNotify1" : "";
}

void Shop::Show(ShopSection section) {
    // Indexed by the value of ShopSection, so both lists must keep the same order and length.
    constexpr std::array states{"top", "coins", "chests", "charge"};
    Refresh();
    shopPanel.SetState(states.at(static_cast<size_t>(section)));
    shopPanel.BringToFront();
    Get<StoreManager>().ShowAllProducts();
}

void Shop::Refresh() {
    Fill(elixirPacks, products::ElixirPacks, &Product::elixir);
    Fill(coinPacks, products::CoinPacks, &Product::coin);
    Fill(petPacks, products::PetPacks, &Product::xP);
    foodPanel.SetShown(Save().VillageNumber >= PetPackVillage);
    ShowElixir();

    const int couponValue = Get<StoreManager>().Boosts().couponValue;
    // The header names what the coupon adds, not the factor: a coupon of 3 reads "+2 x".
    couponHeaderValue.Set(couponValue > 1 ? fmt::format("+{} x", couponValue - 1) : "");
    couponIcon.SetShown(couponValue > 1);

    using enum engine::Billing::Channel;
    const auto channel = Get<StoreChannelLink>().Current();
    storText.Set(Text(channel == CafeBazaar ? "shopByBazaar" : channel == Myket ? "shopByMyket" : "shopSafePayment"));
}

// The member pointer chooses both the amount that is read and the way it is written.
void Shop::Fill(ui::List<PackTile>& tiles, int firstIndex, int64_t Product::*good) {
    auto& store = Get<StoreManager>();
    const int couponValue = store.Boosts().couponValue;
    // Coins are worded, pet experience grouped, and elixir grouped or plain by the village; a coupon words the
    // amount that it raises, beside the plain one struck through.
    const auto plain = [&](int64_t amount) {
        if (good == &Product::coin) return AmountStr(amount);
        if (good == &Product::elixir && Save().VillageNumber >= PlainElixirVillage) return std::to_string(amount);
        return MireUtility::DigitNumber(amount);
    };
    tiles.Resize(products::PackCount);
    for (int pack = 0; pack < products::PackCount; ++pack) {
        const Product& product = store.At(firstIndex + pack);
        PackTile& tile = tiles[pack];
        const int64_t amount = product.*good;
        // OrderOf applies the coupon to the goods by itself, so the text must multiply in the same
        // way: 500 coins under a coupon of 2 are sold and worded as 1000, with 500 beside them.
        tile.Sell(store, store.OrderOf(firstIndex + pack),
                  couponValue > 1 ? AmountStr(SaturatingMultiply(amount, couponValue)) : plain(amount));
        tile.plainAmount.Set(couponValue > 1 ? plain(amount) : "");
        // Food is written as it stands, since OrderOf leaves it out of the coupon.
        tile.bonus.Set(product.food > 0 ? fmt::format("+{}", product.food) : "");
    }
}

void Shop::ShowElixir() {
    elixirText.Set(MireUtility::DigitNumber(slManager.Elixir()), slManager.Elixir());
}

// Hangs on the panel's onShown, so it counts openings through Show as well. The first one sends
// both events.
void Shop::CountOpening() {
    const int shopOpenCount = SaturatingAdd(Prefs().GetInt("pShopOpenCount"), 1);
    Prefs().SetInt("pShopOpenCount", shopOpenCount);
    if (shopOpenCount == 1) Analytics().DesignEvent("ShopOpenFirst");
    Analytics().DesignEvent("ShopOpen");
}

}  // namespace game
