/*
 * Counts multiplied purchases of one pack in a row and, at a full count, reports a minimum factor
 * through GuaranteeValue. Purchases reach CheckProduct through PurchaseGrants; it moves the saved
 * counter and redraws through SetProduct. GuaranteeValue works its answer out afresh from the save
 * record and the configuration, while StartProcess brings up the icon and gives the factor to
 * StoreManager. AdoptCampaign clears the counter of an older campaign and must run before a
 * purchase is counted.
 */
#include "game/store/offers/guarantee_manager.h"

#include "game/core/config/store_config.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/offers/icon_order.h"
#include "game/store/purchase/purchase_grants.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

constexpr int firstVillage = 25;
constexpr int lastAdvertisedUse = 4;

// A missing time counts as the earliest one: without a start the campaign has begun, and without
// an end it is over.
DateTime StoredTime(const std::optional<DateTime>& time) {
    return time.value_or(DateTime::Min());
}

}  // namespace

GuaranteeManager::GuaranteeManager(slotManager& hub)
    : Manager(hub, "GuaranteeManager"),
      guaranteeIcon(*this, "guaranteeIcon", "store/GuaranteeIcon", Get<MainPages>().eventIcons, IconOrder::guarantee) {
    openButton.onClick = [this] { Get<MainPages>().OpenIcon(guaranteePanel); };
    guaranteePanel.onShown = [this] { SetProduct(); };
    Get<PurchaseGrants>().OnGranted([this](const Purchase& purchase) { CheckProduct(purchase); });
}

void GuaranteeManager::StartProcess() {
    if (Save().VillageNumber < firstVillage) return;
    if (Now() < StoredTime(GuaranteeConfig::Read(Prefs()).start)) return Log(" Guarantee Not Start ");
    if (!Running()) return Log(" Guarantee  End ");

    AdoptCampaign();
    auto& store = Get<StoreManager>();
    // The boosts are copied, changed in one field and put back, so that the other fields stay as
    // they were.
    StoreBoosts boosts = store.Boosts();
    boosts.guaranteeMinFactor = GuaranteeConfig::Read(Prefs()).value;
    store.SetBoosts(boosts);

    // After more than four uses the panel no longer greets the player, though the icon is still
    // shown.
    if (Save().GuaranteeUse <= lastAdvertisedUse) Get<ActivePanelManager>().AddPanel(guaranteePanel);
    guaranteeIcon.Show();
    timerText.RunUntil(StoredTime(GuaranteeConfig::Read(Prefs()).end), [this] {
        guaranteeIcon.Hide();
        guaranteePanel.Hide();
    });
    SetProduct();
}

int GuaranteeManager::GuaranteeValue() const {
    // A saved index below the configured number means that the counter belongs to an earlier
    // campaign not yet cleared by AdoptCampaign, so a full one must not count.
    const bool thisCampaign = Save().GuaranteeIndex >= GuaranteeConfig::Read(Prefs()).number;
    const bool active = Running() && thisCampaign && Save().GuaranteeCount >= Step().countMax;
    return active ? GuaranteeConfig::Read(Prefs()).value : 0;
}

bool GuaranteeManager::Running() const {
    return Save().VillageNumber >= firstVillage && StoredTime(GuaranteeConfig::Read(Prefs()).start) <= Now() &&
           Now() < StoredTime(GuaranteeConfig::Read(Prefs()).end);
}

GuaranteeStep GuaranteeManager::Step() const {
    return GuaranteeStepFor(GuaranteeConfig::Read(Prefs()).checkPoints, Save().GuaranteeUse);
}

void GuaranteeManager::AdoptCampaign() {
    const int guaranteeNumber = GuaranteeConfig::Read(Prefs()).number;
    if (Save().GuaranteeIndex >= guaranteeNumber) return;
    Save().GuaranteeIndex = guaranteeNumber;
    Save().GuaranteeCount = 0;
    Save().GuaranteePack.clear();
}

void GuaranteeManager::CheckProduct(const Purchase& purchase) {
    // A purchase with a multiple below 2 neither adds to the count nor breaks the row.
    if (purchase.multipleNumber < 2 || !Running()) return;
    AdoptCampaign();
    MainSaveData& save = Save();
    // A full counter is used up by this purchase, which is not counted toward the next one. Step
    // depends on GuaranteeUse, so the next round may need a different countMax.
    if (save.GuaranteeCount >= Step().countMax) {
        Increase(save.GuaranteeUse);
        save.GuaranteeCount = 0;
        save.GuaranteePack.clear();
    } else {
        // Another pack starts the row again: with a countMax of 3, packs A, A, B leave 1 for B,
        // and two more of B fill it.
        save.GuaranteeCount = purchase.productId == save.GuaranteePack ? save.GuaranteeCount + 1 : 1;
        save.GuaranteePack = purchase.productId;
    }
    // Purchases without an optional kind leave the saved pair untouched, so it may describe an
    // earlier pack. CountedOrder applies it to optional packs only.
    if (const int optionalType = OptionalType(purchase.order)) {
        save.GuaranteeOptionalType = optionalType;
        save.GuaranteeOptionalValue = purchase.order.goods.front().amount;
    }
    if (GuaranteeValue() > 0) MessageSet(Text("guaranteeActiveDes1"));
    SetProduct();
}

void GuaranteeManager::SetProduct() {
    const int minFactor = GuaranteeConfig::Read(Prefs()).value;
    const auto [countMax, checkPoint] = Step();
    minFactorText.Set(fmt::format("×{}", minFactor));
    noteBox.Set(Localize().Format("guaranteeText", countMax, minFactor));
    sliderImage.Set(Save().GuaranteeCount, countMax);
    sliderImage.SetText(fmt::format("{}/{}", Save().GuaranteeCount, countMax));
    guaranteeUseText.Set(Localize().Format("guaranteeUsed", Save().GuaranteeUse) +
                         (checkPoint > 0 ? " " + Localize().Format("guaranteeCheckPoint", checkPoint) : ""));
    guaranteeNotifyIcon.SetShown(GuaranteeValue() > 0);
    guaranteeActiveBox.Set(GuaranteeValue() > 0 ? Localize().Format("purchaseWheelRaised", minFactor) : "");

    const std::optional<Order> order = CountedOrder();
    lockImage.SetShown(!order);
    packBox.SetShown(order.has_value());
    // The pack's fields keep their old contents, hidden with packBox.
    if (!order) return;
    const auto& store = Get<StoreManager>();
    const Product& product = store.At(order->index);
    productNameText.Set(product.productName);
    goods.Set(*this, *order);
    buyButton.SetText(store.PriceText(order->index));
    itemTextOff.SetShown(store.CouponOf(order->index) > 1);
    itemTextOff.Set(Localize().Format("guaranteeWithoutCoupon",
                                      MireUtility::DigitNumber(std::max({product.coin, product.elixir, product.xP}))));
}

/// None while no pack is counted, or when the catalogue no longer has it.
std::optional<Order> GuaranteeManager::CountedOrder() const {
    const auto& store = Get<StoreManager>();
    const std::optional<int> index = store.ProcessIndex(Save().GuaranteePack);
    if (!index) return std::nullopt;
    Order order = store.OrderOf(*index);
    const auto kind = OptionalKind(Save().GuaranteeOptionalType);
    if (kind && products::InFamily(*index, products::OptionalPacks)) {
        order.goods = {{*kind, Save().GuaranteeOptionalValue}};
    }
    return order;
}

void GuaranteeManager::BuyProduct() {
    guaranteePanel.Hide();
    // value() throws when no pack is counted. The button sits in packBox, which SetProduct shows
    // only when there is an order.
    Get<StoreManager>().PurchaseProduct(CountedOrder().value());
}

}  // namespace game
