/*
 * Puts up two offers, a card that changes by the day and a special offer from the configuration.
 * SetUp loads the card rows, shows the day's card through ActiveOffers and then fetches the
 * special offer's bundle. Both are OfferItem objects: Sell fills in goods and price and shows the
 * icon, and OfferPurchase hands the product to StoreManager. Prices and goods must be set in the
 * store before Sell, which reads them from there.
 */
#include "game/store/offers/offer_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/storage_downloader.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"
#include "game/startup/config_save_data.h"
#include "game/store/offers/guarantee_manager.h"
#include "game/store/offers/icon_order.h"
#include "game/store/offers/offer_rules.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

constexpr int firstVillage = 2;
/// The offers leave the first seconds of a visit to the opening panels, and come one after the other.
constexpr auto timerOfferDelay = 7.1s;
constexpr auto specialOfferDelay = 6s;

/// The manifest of a special offer's bundle. Its texts are listed by language.
struct BundleItem {
    RECORD(BundleItem,
        Field(std::vector<std::string>, images),  // the icon, and then the banner
        Field(std::vector<std::string>, localizeTagList),
        Field(std::vector<std::string>, limitedTag))
};

}  // namespace

// One layout name gives both parts: "store/TimerOffer" is the dialog and "store/TimerOfferIcon"
// its icon.
OfferItem::OfferItem(slotManager& hub, std::string_view name, const std::string& layout, int iconOrder)
    : Manager(hub, name),
      icon(*this, "icon", layout + "Icon", Get<MainPages>().eventIcons, iconOrder),
      offerPanel(*this, "offerPanel", layout) {
    openButton.onClick = [this] { Get<MainPages>().OpenIcon(offerPanel); };
    offerPanel.onShown = [this] { seen = true; };
    // The price is looked up by the current productIndex, so the label stays right after Sell
    // changes the product.
    Get<StoreManager>().OnChanged([this] { buyButton.SetText(Get<StoreManager>().PriceText(productIndex)); });
}

void OfferItem::Sell(int index) {
    productIndex = index;
    // Cleared for the new product; the greeting queued by SetupPanelStart is skipped once this is
    // true.
    seen = false;
    const Order& order = Get<StoreManager>().OrderOf(index);
    goods.Set(*this, order, 1, words);
    // Runs after goods.Set, which would otherwise overwrite these texts. Row numbers match because
    // GoodsView adds one row per good, in order.
    for (size_t row = 0; countsFood && row < order.goods.size(); ++row) {
        const Reward& good = order.goods[row];
        if (good.kind == RewardKind::Food) goods[row].text.Set(MireUtility::DigitNumber(good.amount), good.amount);
    }
    buyButton.SetText(Get<StoreManager>().PriceText(index));
    icon.Show();
}

void OfferItem::OfferPurchase() {
    offerPanel.Hide();
    if (onPurchase) onPurchase();
    Get<StoreManager>().PurchaseProduct(productIndex);
}

OfferManager::OfferManager(slotManager& hub)
    : Manager(hub, "OfferManager"),
      card(hub, "TimerOffer", "store/TimerOffer", IconOrder::timerOffer),
      special(hub, "SpecialOffer", "store/SpecialOffer", IconOrder::specialOffer) {
    card.onPurchase = [this] {
        card.icon.Hide();
        timerText.Stop();
    };
    // The special offer spells its amounts out; the day's card words them shortly, all but its food.
    special.words = UnitWords::Long;
    card.countsFood = true;
}

engine::Task<> OfferManager::SetUp() {
    if (Save().VillageNumber < firstVillage) co_return;
    co_await engine::RealTime(timerOfferDelay);
    // The day's card is picked by the server's time, which a game without a connection has not read yet.
    co_await Get<ServerClock>().FirstReading();
    // A failed read of the rows ends here, so the special offer is not tried either.
    if (!co_await GetOfferBucket()) co_return;
    ActiveOffers();
    co_await GetSpecialOfferBucket();
}

engine::Task<bool> OfferManager::GetOfferBucket() {
    std::vector<OfferData> shopBuckets;
    try {
        shopBuckets = co_await Client().From<OfferData>().Get();
    } catch (const std::exception& error) {
        Log("get OfferData Error : {}", error.what());
        co_return false;
    }
    auto& store = Get<StoreManager>();
    for (const OfferData& row : shopBuckets) {
        // Rows outside 1 to OfferCardCount are dropped before they can index TimerOffers. A row
        // with OfferIndex 3 is kept as position 2, and ActiveOffers later looks for it in
        // positions.
        if (row.OfferIndex < 1 || row.OfferIndex > OfferCardCount) continue;
        const int index = products::TimerOffers.at(positions.emplace_back(row.OfferIndex - 1));
        store.SetTomanPrice(index, static_cast<double>(row.OfferPrice));
        store.SetGoods(index,
                       {.coin = row.OfferCoin, .elixir = row.OfferElixir, .food = row.OfferFood, .xP = row.OfferXp});
    }
    co_return true;
}

void OfferManager::ActiveOffers() {
    const auto [position, endTime] = OfferDayAt(Now());
    // The old card goes first, and the countdown is armed before the check, so a day without a row
    // shows no card but still passes on to the next day.
    card.offerPanel.Hide();
    card.icon.Hide();
    timerText.RunUntil(endTime, [this] { ActiveOffers(); });
    if (std::ranges::count(positions, position) == 0) return;

    card.titleText.Set(Text(fmt::format("timerOfferName{}", position + 1)));
    // Emptied so that the last card's picture is not seen while the new one loads. Position 2
    // loads timerOffer_03.svg.
    banner.offerImage.Set({});
    banner.Load(fmt::format("timerOffer_{:02}.svg", position + 1));
    card.Sell(products::TimerOffers.at(position));
    SetupPanelStart(card);
}

engine::Task<> OfferManager::GetSpecialOfferBucket() {
    co_await engine::RealTime(specialOfferDelay);
    const ConfigSaveData& config = Config();
    if (config.OfferState == 0) co_return;
    auto& store = Get<StoreManager>();
    store.SetTomanPrice(products::SpecialOffer, config.OfferPrice);
    store.SetGoods(
        products::SpecialOffer,
        {.coin = config.OfferCoin, .elixir = config.OfferElixir, .food = config.OfferFood, .xP = config.OfferXp});

    const auto outcome = co_await slManager.game.Storage().FetchBundle(
        StorageFolders::Bundles, config.OfferBundle, [this](const engine::Bundle& bundle) { BundleLoader(bundle); },
        "Set Special Offer Text Error : ");
    // Sell is reached only with the bundle loaded, so the icon does not appear without its
    // pictures and texts. Unusable is also reported to analytics.
    if (outcome == StorageDownloader::Outcome::Unusable) Analytics().DesignEvent("FailedOfferBundleLoad");
    if (outcome != StorageDownloader::Outcome::Loaded) co_return;

    special.Sell(products::SpecialOffer);
    SetupPanelStart(special);
    Log("call Special Offer Bundle Loader End");
    Get<GuaranteeManager>().StartProcess();
}

void OfferManager::BundleLoader(const engine::Bundle& bundle) {
    const auto item = FromJson<BundleItem>(bundle.Manifest());
    const auto language = static_cast<size_t>(Localize().LanguageType());
    // A single picture serves as both. at(0) has to come first because it throws on an empty list,
    // where back() would be undefined.
    special.openButton.SetPicture(bundle.Picture(item.images.at(0)));
    specialBanner.Set(bundle.Picture(item.images.back()));
    special.titleText.Set(item.localizeTagList.at(language));
    limitedText.Set(item.limitedTag.at(language));
    Log("Set Special Offer Text success");
}

/// Of the first two offers that are ready, one greets the player, unless they have opened it by then.
void OfferManager::SetupPanelStart(OfferItem& offer) {
    panelList.push_back(&offer);
    // The list keeps growing as ActiveOffers adds the card on later days, and the test for exactly
    // two lets one greeting be queued at most.
    if (panelList.size() != 2) return;
    Get<ActivePanelManager>().AddPanel([chosen = Random().Pick(panelList)] {
        // Checked when the panel's turn comes, as the offer may have been bought, withdrawn or
        // looked at since it was queued.
        if (chosen->icon.Shown() && !chosen->seen) chosen->offerPanel.Show();
    });
}

}  // namespace game
