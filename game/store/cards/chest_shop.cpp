/*
 * Sells chests for coins and explains their odds. Each button leads to `ChestCall`, which checks
 * the price before `ChestManager` deals, or to `SetupHelp`, which fills one shared dialog. Shelves
 * registered through `Stock` are repriced together whenever the cards or the store change, and the
 * prices follow the coin packs.
 */
#include "game/store/cards/chest_shop.h"

#include <algorithm>

#include "game/store/cards/card_manager.h"
#include "game/store/cards/chest_manager.h"
#include "game/store/shop/optional_offer.h"
#include "game/store/shop/shop.h"

namespace game {
namespace {

/// Each costs a third of the coin pack with its index.
constexpr std::array ChestsForSale{ChestType::Wooden, ChestType::Golden, ChestType::Magical};
constexpr int ChestsPerPack = 3;

}  // namespace

// The handlers copy the chest type but hold the shop by reference, so the shop must outlive its
// buttons.
ChestButton::ChestButton(ui::Place place, std::string_view name, ChestShop& shop, ChestType chestType)
    : Group(place, name), chestType(chestType) {
    chestName.Set(shop.Text(ProfileOf(chestType).nameTag));
    chestImage.Set(PictureOf(chestType));
    buyButton.onClick = [&shop, chestType] { shop.ChestCall(chestType); };
    helpButton.onClick = [&shop, chestType] { shop.SetupHelp(chestType); };
}

ChestShop::ChestShop(slotManager& hub)
    : Manager(hub, "ChestShop"), shopSection(*this, "shopSection", "store/cards/ShopSection", Get<Shop>().chestDock) {
    Stock(chestButtonList);
    Get<CardManager>().OnChange([this] { SetupPrices(); });
    Get<StoreManager>().OnChanged([this] { SetupPrices(); });
}

// Sets no prices; `SetupPrices` does that. The shelf is kept by pointer, so it must stay where it
// is while the shop can reprice it.
void ChestShop::Stock(ui::List<ChestButton>& shelf) {
    for (const ChestType chestType : ChestsForSale) shelf.Add(*this, chestType);
    shelves.push_back(&shelf);
}

void ChestShop::ChestCall(ChestType chestType) {
    // Without its cards a chest would take the coins and deal nothing.
    if (!Get<CardManager>().RequireCards()) return;
    const int64_t price = PriceOf(chestType);
    // A chest that is not sold has price 0, which any balance would cover, so it is turned away
    // before the coins are compared.
    if (price <= 0) return Log("card Chest Call: Unsupported chest type {}", ChestTypeNames.Name(chestType));
    if (slManager.Coins() < price) {
        MessageSet(Text("chestNeedsCoins"));
        return Get<OptionalOffer>().SetCoinPack(price);
    }
    Get<ChestManager>().ChestSetup(chestType);
    slManager.PR(price);
}

void ChestShop::SetupHelp(ChestType chestType) {
    constexpr double Percent = 100;
    const ChestProfile& profile = ProfileOf(chestType);
    chestHelpName.Set(Text(profile.nameTag));
    chestHelpIcon.Set(PictureOf(chestType));
    countTextHelp.Set(Localize().Format("chestCardCount", profile.cardCount));
    chances.Clear();
    // Held in a local because `OddsOf` returns a value, and the loop's references point into it.
    // Without odds the dialog opens with no rows.
    const ChestStarProbability odds = Get<ChestManager>().OddsOf(chestType);
    for (const auto& [starCount, probability] : odds.starProbabilities) {
        ChanceRow& row = chances.Add();
        row.starTextHelp.Set({}, std::clamp(starCount, 0, MostStars));
        // The bar takes a fraction and the text the percentage: 12.5 sets 0.125 and reads 12.5%.
        row.chanceTextHelp.Set(probability / Percent);
        row.chanceTextHelp.SetText(fmt::format("{}%", probability));
    }
    chestHelpPanel.Show();
}

// The position in `ChestsForSale` is also the index of the coin pack, so Golden goes by pack 1.
// Reordering that list changes prices.
int64_t ChestShop::PriceOf(ChestType chestType) const {
    const auto sold = std::ranges::find(ChestsForSale, chestType);
    if (sold == ChestsForSale.end()) return 0;
    const int64_t pack = Get<CardManager>().PackSize(RewardKind::Coin, Narrow<int>(sold - ChestsForSale.begin()));
    return MireUtility::RoundToNearestUnit(pack / ChestsPerPack);
}

// Hides only the shop's own section when the league is not running; the shelves are repriced
// either way.
void ChestShop::SetupPrices() {
    shopSection.SetShown(Get<CardManager>().State() == CardLeagueState::Running);
    for (const auto* shelf : shelves) {
        for (ChestButton& chest : *shelf)
            chest.buyButton.SetText(AmountStr(PriceOf(chest.chestType), UnitWords::Short));
    }
}

}  // namespace game
