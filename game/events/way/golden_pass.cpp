/*
 * Sells a pass tied to one season and settles its payment. Offer fills and shows the dialog, and
 * Buy sends the season's number along as the payload. Grant compares that number with the season
 * running when the payment arrives, then opens the pass or turns the money into credit.
 */
#include "game/events/way/golden_pass.h"

#include "game/core/config/event_config.h"
#include "game/core/texts.h"
#include "game/events/way/way_manager.h"
#include "game/events/way/way_track.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {
namespace {

constexpr auto SellerKey = "goldenPass";
// The test is "less than", so a total of 150,000 gets no offer and 150,001 does.
constexpr int GoodCustomerTotal = 150'001;

}  // namespace

GoldenPass::GoldenPass(slotManager& hub) : Manager(hub, "GoldenPass") {
    auto& store = Get<StoreManager>();
    store.AddSeller(SellerKey, [this](const Purchase& purchase) { Grant(purchase); });
    store.OnChanged([this] { SetupPrice(); });
    // A price that does not parse is skipped, and the store's own stays in force.
    if (const auto price = TryParse<double>(WayConfig::Read(Prefs()).price)) {
        store.SetTomanPrice(products::GoldenPass, *price);
    }
}

void GoldenPass::Offer() {
    if (!Get<WayManager>().SeasonRunning() || Save().GoldenPurchase == 1) return;
    SetGoldPack();
    SetupPrice();
    if (!packItems.Empty()) goldenPanel.Show();
}

void GoldenPass::OfferAtStart() {
    if (Save().WayLevel > 0 || Save().BuyPrices < GoodCustomerTotal) return;
    // The offer runs when its turn in the queue comes, so Offer checks the season and the pass
    // again then.
    Get<ActivePanelManager>().AddPanel([this] { Offer(); });
}

void GoldenPass::SetupPrice() {
    buyButton.SetText(Get<StoreManager>().PriceText(products::GoldenPass));
}

void GoldenPass::SetGoldPack() {
    // True when the golden count has caught up with the level, 0 and 0 included. It picks both the
    // header and the list of rewards, so the two agree.
    const bool whole = Save().WayLevelGiftGold >= Save().WayLevel;
    headerText.Set(Text(whole ? "wayPassWhole" : "wayPassWaiting"));
    packItems.Clear();
    for (const Reward& reward : GoldenRewards(Save(), Get<WayTrack>().Steps(), whole))
        packItems.Add().Set(*this, reward, UnitWords::Long);
}

void GoldenPass::Buy() {
    Get<StoreManager>().PurchaseProduct(
        {.index = products::GoldenPass, .seller = SellerKey, .payload = std::to_string(Save().WayNumber)});
}

void GoldenPass::Grant(const Purchase& purchase) {
    // A payment can come through late: after the season that it was for, or after a second one has.
    const std::optional<LeagueSeason> season = Get<WayManager>().ReadSeason();
    const bool inTime = season && season->StateAt(Now()) == LeagueState::Running &&
                        purchase.order.payload == std::to_string(season->leagueNumber);
    // A second payment in the same season becomes credit too. Past this point season holds a
    // value, as inTime requires one.
    if (!inTime || Save().GoldenPurchase == 1) {
        Get<PurchaseGrants>().RefundAsCredit(purchase);
        return;
    }
    EnterSeason(Save(), season->leagueNumber);
    Save().GoldenPurchase = 1;
    goldenPanel.Hide();
    MessageSet(Text("goldenPackActive1"));
    Get<WayTrack>().CheckReward();
    Get<WayTrack>().UnlockAll();
}

}  // namespace game
