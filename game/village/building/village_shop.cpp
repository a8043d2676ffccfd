/*
 * Sells building steps and repairs in two places, the shop's dialog and the quick-build buttons,
 * which both end in updateVillage(). The price table is computed once, in the constructor.
 * NextStep() joins it with the saved buildings, the coins and the festival's discount into a Step,
 * from which both the display and the purchase work. A purchase goes on to Build(), a lack of
 * coins to Refuse(), and the new player's guide hears of either. Prices() is null while there is
 * nothing to build, so it is checked before NextStep() is called.
 */
#include "game/village/building/village_shop.h"

#include "game/core/config/game_config.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/shop/optional_offer.h"
#include "game/village/building/first_village_guide.h"
#include "game/village/progress/star_total_process.h"
#include "game/village/progress/village_completion.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

using MireUtility::DigitNumber;

// Compared with a number that counts from 0, so the last village to show a total is the one titled
// 201.
constexpr int lastVillageWithTotal = 200;

struct FunnelStep {
    int village;
    int totalLevel;
    const char* name;
    /// The event service knows some steps by another name.
    const char* eventName = name;
};

// Villages count from 0, and a row is reported only when both numbers match exactly. Where the
// last field is left out, the event goes by `name`.
constexpr FunnelStep funnelSteps[] = {
    {0, 1, "funnel_06_Building1"},
    {0, 2, "funnel_16_Building2"},
    {0, 5, "funnel_16_Building5"},
    {0, 10, "funnel_16_Building10"},
    {0, 20, "funnel_16_Building20"},
    {1, 1, "funnel_16_Building1Village2", "funnel_06_Building1Village2"},
    {1, 20, "funnel_16_Building20Village2", "funnel_06_Building20Village2"},
    {2, 1, "funnel_16_Building1Village3", "funnel_06_Building1Village3"},
    {2, 20, "funnel_16_Building20Village3", "funnel_06_Building20Village3"},
};

PriceSettings StoredSettings(const engine::Prefs& prefs) {
    const VillageConfig config = VillageConfig::Read(prefs);
    return PriceSettings::Read(config.buildPriceBase, config.buildsFactor, config.buildsCap, config.villageFactor);
}

}  // namespace

VillageShop::VillageShop(slotManager& hub)
    : Manager(hub, "VillageShop"),
      bPriceList(PriceProcess(StoredSettings(Prefs()), Get<villageManager>().lastVillageNumber)),
      villageShopButton(In(Get<villageManager>().page), "villageShopButton",
                        [this] {
                            if (Get<MainPages>().Free()) VShopButton();
                        }),
      fastBuildItems(In(Get<villageManager>().page), "fastBuildItems"),
      fastBuildCloser(In(Get<villageManager>().page), "fastBuildCloser", [this] { ShowPriceBoxes(false); }) {
    // Both lists follow the building index, by which Refresh() and the presses find their row.
    for (int index = 0; index < BuildingCount; ++index) {
        items.Add([this, index] { updateVillage(index); });
        fastBuildItems.Add([this, index] { UpdateFastButton(index); });
    }
    ShowPriceBoxes(false);
    Get<MainPages>().OnArrival([this](Page) { ShowPriceBoxes(false); });
}

void VillageShop::VShopButton() {
    if (!Prices()) return Get<villageManager>().ExplainAbsence();
    // The comparison includes damage, so a village at full level with one damaged building still
    // opens the shop for the repair.
    if (BuildingsOf(Save()) == FinishedBuildings() || Get<FirstVillageGuide>().AwaitsFirstSpin()) return;
    ShowPriceBoxes(false);
    Refresh();
    PlaySound("open");
    villageShopPanel.Show();
    Analytics().DesignEvent("villageShopOpen");
}

void VillageShop::updateVillage(int buildNumber) {
    if (!Prices()) return;
    const Step step = NextStep(buildNumber);
    if (step.building.Finished()) return;
    Log("Coin Prices = {}", step.price);
    villageShopPanel.Hide();
    if (step.affordable) {
        Build(buildNumber, step);
    } else {
        Refuse(step.price);
    }
    // This has to follow Build(), which stores the total level that the guide checks.
    Get<FirstVillageGuide>().AfterPurchase(step.affordable);
}

void VillageShop::Refresh() {
    const int affordable = upGradCounter();
    upGradCounterObject.Set(std::to_string(affordable));
    upGradCounterObject.SetShown(affordable > 0);
    Get<MenuNotificationManager>().AddVillageNotify(affordable);
    fastBuildItems.SetShown(Prices() && Save().VillageNumber > 0);
    // The counters above are set to 0 even without a village, so no old number stays on show.
    // Prices() is null just when Art() is, which is why the pointer below gets no test of its own.
    if (!Prices()) return;

    const VillageArt& art = *Get<villageManager>().Art();
    const int total = TotalLevelProcess(BuildingsOf(Save()));
    villageNumberTextS.Set(Localize().Format("villageNumber", art.number + 1));
    buildCountSlider.Set(total, FullTotalLevel);
    buildCountSlider.SetText(fmt::format("{} / {}", total, FullTotalLevel));
    sumPriceBox.SetShown(art.number <= lastVillageWithTotal);
    sumPriceText.Set(AmountStr(Prices()->Total(architectValue)));
    for (int index = 0; const BuildingArt& building : art.buildings) {
        const Step step = NextStep(index);
        ShowStep(items[index], step, building);
        ShowStep(fastBuildItems[index], step, building);
        items[index].buildLevButton.SetEnabled(Get<FirstVillageGuide>().ActiveButton(index));
        ++index;
    }
}

void VillageShop::SetArchitect(int percent) {
    architectValue = std::clamp(percent, 0, 100);
    Refresh();
}

// Weighs each step against the whole balance, not one after another: with 100 coins, two steps at
// 60 and the rest dearer, the count is 2, though only one can be bought.
int VillageShop::upGradCounter() const {
    int count = 0;
    for (int index = 0; Prices() && index < BuildingCount; ++index) count += NextStep(index).affordable ? 1 : 0;
    return count;
}

// Goes by the number of the loaded art, not by the saved village number. A number beyond the last
// priced village makes at() throw.
const BuildPrice* VillageShop::Prices() const {
    const VillageArt* art = Get<villageManager>().Art();
    return art ? &bPriceList.at(static_cast<size_t>(art->number)) : nullptr;
}

VillageShop::Step VillageShop::NextStep(int index) const {
    const Building building = BuildingsOf(Save()).at(static_cast<size_t>(index));
    const int64_t price = Prices()->NextStep(index, building, architectValue);
    // A finished building has price 0, which even an empty purse would cover, so it is ruled out
    // separately.
    const bool affordable = !building.Finished() && price != Unaffordable && slManager.Coins() >= price;
    return {building, price, Prices()->NextStep(index, building), affordable};
}

void VillageShop::ShowStep(ShopItem& item, const Step& step, const BuildingArt& art) const {
    const Building building = step.building;
    const bool top = building.Finished();
    item.SetState(top ? "top" : step.affordable ? "affordable" : "dear");
    item.buildName.Set(art.name);
    item.buildLevObj.Set(building.level, TopLevel);

    // What the coins buy: a whole building at level 2 promises 3, a damaged one at 2 promises 2
    // again, since a repair adds no level, and a finished one stays at 4, the top.
    const int promised = building.damaged || top ? building.level : building.level + 1;
    item.buildIcon.Set(art.PictureOf({promised, false}));
    item.buildIconPre.Set(art.PictureOf(building));
    // The picture from before is of use only when an existing building gains a level.
    item.buildIconPre.SetShown(building.level > 0 && !top && !building.damaged);

    item.buildLevPriceText.Set(top ? Text("villageShopRep3") : DigitNumber(step.price));
    item.buildLevButton.SetShown(!top);
    item.buildLevButton.SetState(building.damaged ? "repair" : "build");
    item.buildLevButton.SetText(building.damaged ? Text("villageShopRep1") : Text("villageShopRep2"));

    item.discountObject.SetShown(architectValue > 0 && !top);
    item.discountText.Set(fmt::format("{} % \n OFF ", architectValue));
    item.oldPriceText.Set(DigitNumber(step.fullPrice));
}

void VillageShop::ShowStep(FastBuildItem& item, const Step& step, const BuildingArt& art) const {
    item.SetShown(!step.building.Finished());
    item.SetState(step.affordable ? "affordable" : "dear");
    item.button.SetState(step.building.damaged ? "repair" : "build");
    item.place.SetPosition(art.corner.x, art.corner.y);
    item.priceText.Set(AmountStr(step.price));
}

void VillageShop::UpdateFastButton(int buildNumber) {
    if (!Get<MainPages>().Free()) return;
    // The first press only reveals the prices, on all the buttons at once. From then on a press on
    // whichever button buys directly, until the boxes are hidden again.
    if (fastBuildItems[buildNumber].priceBox.Shown()) {
        updateVillage(buildNumber);
    } else {
        ShowPriceBoxes(true);
    }
}

void VillageShop::ShowPriceBoxes(bool shown) {
    for (FastBuildItem& item : fastBuildItems) item.priceBox.SetShown(shown);
    fastBuildCloser.SetShown(shown);
}

void VillageShop::Build(int index, const Step& step) {
    const bool repair = step.building.damaged;
    // A repair at level 3 gives 3 undamaged, a build from 3 gives 4. updateVillage() has turned
    // finished buildings away, so the level cannot pass 4.
    const Building built{repair ? step.building.level : step.building.level + 1, false};
    Buildings buildings = BuildingsOf(Save());
    buildings.at(static_cast<size_t>(index)) = built;
    // Stored first, because ReportFunnel() below reads the new total level from the save.
    StoreBuildings(Save(), buildings);
    // The cloud comes first, because paying refreshes the village.
    Start(StarEffectUp(index, built));
    slManager.PR(step.price);

    Analytics().ResourceEvent(ResourceFlow::Sink, "Coin", step.price, "Main", "BuildUpgrade");
    if (!repair) AddTask(TaskItemType::Build);
    ReportFunnel();
    Get<VillageCompletion>().VillageCompleteCheck();
    Analytics().DesignEvent("Build_Upgrade");
}

void VillageShop::Refuse(int64_t price) {
    PlaySound("error");
    MessageSet(Text("villageNeedCoins"));
    Get<OptionalOffer>().SetCoinPack(price);
    Get<ActivePanelManager>().EndCoinCall();
    // Tested before the count goes up, so only the first refusal reports this step.
    if (Save().notCoinNeedCount == 0) Analytics().Funnel("funnel_17_CoinPopUp");
    Increase(Save().notCoinNeedCount);
    Analytics().DesignEvent("Build_NotCoin");
}

void VillageShop::ReportFunnel() const {
    for (const FunnelStep& step : funnelSteps) {
        if (step.village != Save().VillageNumber || step.totalLevel != Save().TotalLevel) continue;
        Analytics().DesignEvent(step.name);
        Analytics().Event(step.eventName);
        Analytics().SupabaseEvent(step.name);
    }
}

// Takes the building by value, because the task can outlive the call that starts it. The stars
// wait for the end of the animation.
engine::Task<> VillageShop::StarEffectUp(int index, Building built) {
    const auto watched = Get<MainPages>().Watch();
    PlaySound("build");
    co_await Get<villageManager>().view.AnimateBuild(index, built);
    PlaySound("upgrade");
    Get<StarTotalProcess>().StarProcess();
}

}  // namespace game
