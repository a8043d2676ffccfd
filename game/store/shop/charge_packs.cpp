/*
 * Sells charge credit in packs and runs the festival that raises their gifts. Whether
 * chargeFestivalIcon is shown is the one record of a running festival: GiftPercents picks its list
 * by it, and Amounts and Refresh follow from there. The icon must therefore change before Refresh
 * is called. A sale carries its credit in the order's payload, from which Grant reads it once the
 * purchase comes back under SellerKey.
 */
#include "game/store/shop/charge_packs.h"

#include <fmt/ranges.h>

#include "game/core/config/store_config.h"
#include "game/core/texts.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"
#include "game/store/catalogue/store_rules.h"
#include "game/store/purchase/gift_box.h"
#include "game/store/shop/shop.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

constexpr auto SellerKey = "charge";
constexpr int PackCount = products::ChargePacks.size();
/// The festival's panel shows the packs from this one up.
constexpr int FirstPromoted = 2;
// The lowest VillageNumber at which the festival appears.
constexpr int FestivalVillage = 2;
// After this many days the panel is no longer queued to open by itself, though the icon and the
// greater gifts remain.
constexpr int LastAnnouncedDay = 14;

}  // namespace

ChargePacks::ChargePacks(slotManager& hub)
    : Manager(hub, "ChargePacks"),
      chargeBox(*this, "chargeBox", "store/ChargeBox", Get<Shop>().chargeDock),
      chargeFestivalIcon(*this, "chargeFestivalIcon", "store/ChargeFestivalIcon", Get<MainPages>().eventIcons, 45) {
    Get<StoreManager>().AddSeller(SellerKey, [this](const Purchase& purchase) { Grant(purchase); });
    Get<StoreManager>().OnChanged([this] { Refresh(); });
    festivalButton.onClick = [this] { Get<MainPages>().OpenIcon(chargeFestivalPanel); };
}

// A price of 20000 with a gift of 15 percent gives 20000 + 3000 = 23000. The sum is done in
// doubles, so fractions of a price survive.
std::vector<double> ChargePacks::Amounts() const {
    const std::vector<int> gifts = GiftPercents();
    std::vector<double> amounts;
    for (int pack = 0; pack < PackCount; ++pack) {
        const double price = Get<StoreManager>().Price(products::ChargePacks[pack]);
        amounts.push_back(price + price * gifts[pack] / 100);
    }
    return amounts;
}

std::vector<int> ChargePacks::chargeGiftListFestival() const {
    const bool persian = Localize().IsPersian();
    const ChargeConfig config = ChargeConfig::Read(Prefs());
    // The caps come in two sets, since amounts in tomans and in dollars cannot share one
    // threshold.
    const ChargeCaps caps = persian
                                ? ChargeCaps{config.cap1, config.cap2, config.capValue1, config.capValue2}
                                : ChargeCaps{config.cap1Usd, config.cap2Usd, config.capValue1Usd, config.capValue2Usd};
    std::vector<int> percents = config.giftsFestival;
    // A short setting is filled up with zeros and a long one cut, so that each pack has a percent
    // to index.
    percents.resize(PackCount);
    for (int& percent : percents) percent = FestivalGiftPercent(percent, Save().BuyPrices, caps, persian);
    return percents;
}

engine::Task<> ChargePacks::StartProcess() {
    const std::vector<int> prices = ChargeConfig::Read(Prefs()).packPrices;
    Log("Charge Pack Price List : {}", fmt::join(prices, "-"));
    // Three configured prices set the first three packs and leave the others as they were; surplus
    // prices are ignored.
    for (int pack = 0; pack < std::min<int64_t>(PackCount, std::ssize(prices)); ++pack) {
        Get<StoreManager>().SetTomanPrice(products::ChargePacks[pack], prices[pack]);
    }
    // The packs go on sale with the normal gifts at once, without waiting for the clock. The
    // festival has to wait, because CheckFestival compares its dates with Now().
    Refresh();
    chargeBox.Show();
    co_await Get<ServerClock>().FirstReading();
    CheckFestival();
}

void ChargePacks::CheckFestival() {
    const ChargeConfig config = ChargeConfig::Read(Prefs());
    const std::optional<DateTime> start = config.festivalStart;
    const std::optional<DateTime> end = config.festivalEnd;
    // The start belongs to the festival and the end does not. Both dates are tested for presence
    // before they are dereferenced, so a festival with one date missing never runs.
    if (Save().VillageNumber < FestivalVillage || !start || !end || *start > Now() || *end <= Now()) return;

    chargeFestivalIcon.Show();
    Refresh();
    Log(" Active Charge Gift Festival : {}", GiftPercents().back());
    timerText.RunUntil(*end, [this] {
        Log("ChargeManager ~~~~~~~~~~~~~~~ Charge Festival End  ~~~~~~~~~~~~~~~ ");
        // Hidden before Refresh; otherwise GiftPercents would still return the festival's list and
        // the tiles would keep the greater gifts.
        chargeFestivalIcon.Hide();
        chargeFestivalPanel.Hide();
        Refresh();
    });
    if (Save().DaysCount > LastAnnouncedDay) return;
    // The icon is read when the callback runs, so a festival that ended in the meantime does not
    // open its panel.
    Get<ActivePanelManager>().AddPanel([this] { chargeFestivalPanel.SetShown(chargeFestivalIcon.Shown()); });
}

std::vector<int> ChargePacks::GiftPercents() const {
    if (chargeFestivalIcon.Shown()) return chargeGiftListFestival();
    std::vector<int> chargeGiftListNormal = ChargeConfig::Read(Prefs()).giftsNormal;
    chargeGiftListNormal.resize(PackCount);
    return chargeGiftListNormal;
}

void ChargePacks::Refresh() {
    auto& store = Get<StoreManager>();
    const std::vector<int> gifts = GiftPercents();
    const std::vector<double> amounts = Amounts();
    const auto fill = [&](PackTile& tile, int pack) {
        // The payload fixes the credit at the moment the tile is filled. A festival that ends
        // while the buyer is paying does not change what the tile promised.
        tile.Sell(store, {products::ChargePacks[pack], {}, SellerKey, fmt::format("{}", amounts[pack])},
                  store.MoneyText(ToCents(amounts[pack])));
        tile.bonus.Set(gifts[pack] > 0 ? fmt::format("+{}%", gifts[pack]) : "");
    };
    // Outside Persian, a maxDollar of 1 takes the last pack off sale, leaving PackCount - 1 tiles.
    const bool largestHidden = !Localize().IsPersian() && ShopConfig::Read(Prefs()).maxDollar == 1;
    const int sold = largestHidden ? PackCount - 1 : PackCount;
    chargePacks.Resize(sold);
    // With five packs on sale the festival's panel has three tiles, and with four it has two; pack
    // 2 fills its tile 0.
    festivalPacks.Resize(sold - FirstPromoted);
    for (int pack = 0; pack < sold; ++pack) {
        fill(chargePacks[pack], pack);
        if (pack >= FirstPromoted) fill(festivalPacks[pack - FirstPromoted], pack);
    }
    // The badge shows the gift of the last pack on sale, not of a hidden one.
    chargeGiftMaxTextIcon.Set(fmt::format("+{}%", gifts[sold - 1]));
    timerText.SetShown(chargeFestivalIcon.Shown());
}

void ChargePacks::Grant(const Purchase& purchase) {
    // A payload that does not parse as a number falls back to the bare price, which credits no
    // gift.
    const double amount = TryParse<double>(purchase.order.payload).value_or(purchase.price);
    Get<ChargeManager>().ChA(amount);
    Increase(Save().BuyCountCharge);
    // Counts the price paid, without the gift and without its fraction.
    Increase(Save().BuyValueCharge, Truncate(purchase.price));
    chargeFestivalPanel.Hide();
    Get<GiftBox>().Offer({purchase.productId, GiftType::Charge, Get<ChargeManager>().InTomans(amount)},
                         PictureOf(RewardKind::Charge), Get<StoreManager>().MoneyText(ToCents(amount)));
}

}  // namespace game
