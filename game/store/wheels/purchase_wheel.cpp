/*
 * Lets a buyer pay a second time for a pack and spin for its multiplier, and advertises a festival
 * that changes the wheel's slots. Offer lays out the wheel and waits until the flow reports a
 * second payment or the panel is hidden; the buttons just bring about one of these two. PlayWheel
 * then draws, hands the multiplier to the flow and shows the turn. FestivalRunning decides which
 * slots the purchase wheel uses, and the same Fill writes the values on the wheels of both
 * managers.
 */
#include "game/store/wheels/purchase_wheel.h"

#include "game/core/config/store_config.h"
#include "game/hooks/destinations.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/offers/guarantee_manager.h"
#include "game/store/offers/icon_order.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

constexpr WheelProfile profile{.slots = PurchaseWheelSlots, .rMin = 64, .rMax = 96, .rTime = 5s};
constexpr int firstFestivalVillage = 25;
constexpr int leastShownMaximum = 3;
constexpr auto firstSlotShown = 200ms;
constexpr auto nextSlotShown = 50ms;

std::string Times(int multiplier) {
    return fmt::format("×{}", multiplier);
}

// The slots that the wheel and the festival's panel show when the settings do not give them.
constexpr std::string_view wheelSlots = "2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-20";
constexpr std::string_view promotedSlots = "2-7-5-4-10-8-5-7-3-5-6-4-5-7-6-4";

// The fallback replaces a setting that is absent; one that is present goes to the parser as it
// stands.
std::vector<int> SlotValues(const engine::Prefs& prefs, bool festival, std::string_view fallback = wheelSlots) {
    const PurchaseWheelConfig config = PurchaseWheelConfig::Read(prefs);
    return ParseSlotValues((festival ? config.festivalSlots : config.slots).value_or(std::string(fallback)));
}

/// Raises the values to the guarantee, writes them on the wheel, and gives the note for that if any was raised.
std::string Fill(const Manager& owner, PrizeWheel& wheel, std::vector<int>& values, int guaranteeValue) {
    // Checked before the loop, which overwrites the values. A guarantee of 5 turns 2-3-4-5-6 into
    // 5-5-5-5-6 and yields the note, while 0 leaves positive values alone. The list must hold a
    // value for each slot and must not be empty.
    const bool raised = std::ranges::min(values) < guaranteeValue;
    for (int slot = 0; slot < profile.slots; ++slot) {
        values[slot] = std::max(values[slot], guaranteeValue);
        wheel.items[slot].text.Set(Times(values[slot]), values[slot]);
    }
    return raised ? owner.Localize().Format("purchaseWheelRaised", guaranteeValue) : "";
}

}  // namespace

PurchaseWheel::PurchaseWheel(slotManager& hub) : Manager(hub, "PurchaseWheel"), wheel(*this, panel, "wheel", profile) {}

engine::Task<> PurchaseWheel::Offer(Purchase purchase) {
    // The turn before shows what it has already granted.
    co_await engine::Until([this] { return !turning.Running(); });
    const auto& flow = Get<PurchaseFlow>();
    SetItems(purchase);
    // PlayWheel leaves the buttons disabled when it ends, so a new offer has to enable them.
    SetButtons(true);
    wheel.Rest();
    resultText.Set({});
    const auto shown = panel.Hold();
    // A reveal left from an earlier offer would otherwise show slots in the middle of this one.
    revealing.Cancel();
    revealing = Start(RevealSlots());
    co_await engine::Until([&] { return flow.PaidTwice() || !panel.Shown(); });
    // A payment that was delayed may have arrived while the next was being prepared.
    asking.Cancel();
    // The turn is started and not awaited, so Offer can return while the wheel moves. PlayWheel
    // takes its own hold on the panel because the one here ends with Offer.
    if (flow.PaidTwice()) turning = Start(PlayWheel(purchase));
}

void PurchaseWheel::SetItems(const Purchase& purchase) {
    const bool festival = Get<PurchaseWheelManager>().FestivalRunning();
    // The guarantee counts for the one product named in the save; other purchases pass 0 to Fill.
    const bool counted = purchase.productId == Save().GuaranteePack;
    itemValueList = SlotValues(Prefs(), festival);
    wheelMessage.Set(Fill(*this, wheel, itemValueList, counted ? Get<GuaranteeManager>().GuaranteeValue() : 0));
    titleText.Set(festival ? PurchaseWheelConfig::Read(Prefs()).festivalTitle + "  " + Text("notifyDes5") : "");
    maxValueText.Set(Times(std::max(std::ranges::max(itemValueList), leastShownMaximum)));
    goods.Set(*this, purchase.order);
    startButton.SetText(Get<StoreManager>().MoneyText(purchase.price));
}

// With sixteen slots, the last value appears after 200 + 15 * 50 = 950 ms.
engine::Task<> PurchaseWheel::RevealSlots() {
    for (RewardView& slot : wheel.items) slot.text.Hide();
    co_await engine::RealTime(firstSlotShown);
    for (RewardView& slot : wheel.items) {
        slot.text.Show();
        co_await engine::RealTime(nextSlotShown);
    }
}

void PurchaseWheel::SetButtons(bool enabled) {
    startButton.SetEnabled(enabled);
    takeOnceButton.SetEnabled(enabled);
    panel.close.SetEnabled(enabled);
}

void PurchaseWheel::NotMultiplyPurchase() {
    // Hiding the panel ends the wait in Offer, so it must stay up while a payment is under way.
    if (!Get<PurchaseFlow>().Paying()) panel.Hide();
}

engine::Task<> PurchaseWheel::PurchaseProduct() {
    SetButtons(false);
    {
        const auto cover = loading.Hold();
        // Offer can cancel the task during this wait when the second payment has already arrived,
        // and then PayAgain is not reached. The block releases the loading cover before the
        // buttons come back.
        co_await engine::RealTime(3.4s);
    }
    SetButtons(true);
    Get<PurchaseFlow>().PayAgain();
}

engine::Task<> PurchaseWheel::PlayWheel(Purchase purchase) {
    const auto shown = panel.Hold();
    const auto goodsShownAfter = Get<Rewards>().Postpone();
    SetButtons(false);
    const WheelStop stop = wheel.Draw();
    // The list already holds the values raised by Fill, so the multiplier is the number written on
    // the drawn slot.
    const int multipleNumber = itemValueList.at(stop.slot);
    Get<PurchaseFlow>().SetMultiplier(multipleNumber);

    co_await wheel.Rotate(stop);
    resultText.Set(fmt::format("{}  {}", multipleNumber, Text("modeDes2")));
    goods.Set(*this, purchase.order, multipleNumber);
    const auto result = resultBox.Hold();
    co_await engine::RealTime(1.5s);
}

PurchaseWheelManager::PurchaseWheelManager(slotManager& hub)
    : Manager(hub, "PurchaseWheelManager"),
      purchaseWheelIcon(*this, "purchaseWheelIcon", "store/WheelFestivalIcon", Get<MainPages>().eventIcons,
                        IconOrder::purchaseWheel),
      wheel(*this, promotePanel, "wheel", profile) {
    openButton.onClick = [this] { Get<MainPages>().OpenIcon(promotePanel); };
    promotePanel.onShown = [this] { SetItem(); };
    shopButton.onClick = [this] {
        promotePanel.Hide();
        GoTo(hooks::Destination::Shop);
    };
}

void PurchaseWheelManager::StartProcess() {
    if (!FestivalRunning()) return;
    SetItem();
    purchaseWheelIcon.Show();
    timerText.RunUntil(PurchaseWheelTime(), [this] {
        purchaseWheelIcon.Hide();
        promotePanel.Hide();
    });
}

bool PurchaseWheelManager::FestivalRunning() const {
    return Save().VillageNumber >= firstFestivalVillage && Now() < PurchaseWheelTime();
}

DateTime PurchaseWheelManager::PurchaseWheelTime() const {
    // Without an end date the result is the earliest time, which makes FestivalRunning false.
    return PurchaseWheelConfig::Read(Prefs()).festivalEnd.value_or(DateTime::Min());
}

void PurchaseWheelManager::SetItem() {
    std::vector<int> itemValueList = SlotValues(Prefs(), true, promotedSlots);
    wheelPromoteMessage.Set(Fill(*this, wheel, itemValueList, Get<GuaranteeManager>().GuaranteeValue()));
    // Taken after Fill, so the labels agree with the raised slots: the default list with a
    // guarantee of 4 shows ×4 and ×10.
    const auto [minValue, maxValue] = std::ranges::minmax(itemValueList);
    titleText.Set(PurchaseWheelConfig::Read(Prefs()).festivalTitle + "  " + Text("notifyDes5"));
    minValueText.Set(Times(minValue));
    maxValueText.Set(Times(maxValue));
    iconText.Set(Times(maxValue));
}

}  // namespace game
