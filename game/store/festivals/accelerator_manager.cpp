/*
 * Sells three tiers for tokens during a timed event and passes the tier reached to the machine as
 * a raise of its bets. StartProcess checks the village and the window, clears progress for a new
 * campaign, and reads the tiers before SetItems draws them. A buy press runs AcceleratorActive,
 * which spends the tokens, and then SetAccelerator, which saves the tier and redraws; SetItems
 * also hands the tier to ModeManager through RaiseBets. When the countdown runs out, End hides the
 * event and takes the raise back to tier 0.
 */
#include "game/store/festivals/accelerator_manager.h"

#include "game/core/config/store_config.h"
#include "game/core/texts.h"
#include "game/slot/machine/mode_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/festivals/festival_rules.h"
#include "game/store/offers/icon_order.h"
#include "game/store/wallets/token_wallet.h"

namespace game {
namespace {

constexpr int firstVillage = 4;
constexpr size_t guideRows = 4;

}  // namespace

AcceleratorManager::AcceleratorManager(slotManager& hub)
    : Manager(hub, "AcceleratorManager"),
      acceleratorIcon(*this, "acceleratorIcon", "store/AcceleratorIcon", Get<MainPages>().eventIcons,
                      IconOrder::accelerator),
      openButton(acceleratorIcon, "openButton", [this] { Get<MainPages>().OpenIcon(festivalPanel); }) {
    for (int tier = 1; tier <= tierCount; ++tier) {
        acceleratorItemList.Add().buyButton.onClick = [this, tier] { AcceleratorActive(tier); };
    }
}

void AcceleratorManager::StartProcess() {
    if (Save().VillageNumber < firstVillage) return;
    const AcceleratorConfig config = AcceleratorConfig::Read(Prefs());
    const DateTime timeStart = config.start.value_or(DateTime());
    const DateTime timeEnd = config.end.value_or(DateTime());
    if (!WindowOpen(Now(), timeStart, timeEnd)) {
        if (Now() < timeEnd) return Log(" Accelerator not Start ");
        return Log(" Accelerator End ");
    }

    Log("Accelerator Start ");
    acceleratorIcon.Show();
    timerText.RunUntil(timeEnd, [this] { End(); });
    // A higher campaign number than the saved one starts the player at tier 0 again, while the
    // same number keeps the tiers bought before a restart.
    if (const int number = config.number; Save().AcceleratorNumber < number) {
        Save().AcceleratorNumber = number;
        Save().AcceleratorIndex = 0;
    }
    ReadTiers();
    SetItems();
}

void AcceleratorManager::Open() {
    if (acceleratorIcon.Shown()) return festivalPanel.Show();
    MessageSet(Text(Save().VillageNumber < firstVillage ? "acceleratorLocked" : "acceleratorClosed"));
}

void AcceleratorManager::SetAccelerator(int tier) {
    Save().AcceleratorIndex = tier;
    MessageSet(Text(fmt::format("accelerator{}", tier)));
    // With the icon hidden the tier is still saved, but cards and bets are left alone, as the
    // tiers may not have been read yet.
    if (acceleratorIcon.Shown()) SetItems();
    AddTask(TaskItemType::Accelerator);
    if (tier == tierCount) Log(" Accelerator All Complete ");
}

void AcceleratorManager::ReadTiers() {
    acceleratorData.clear();
    const AcceleratorConfig config = AcceleratorConfig::Read(Prefs());
    for (const std::string& data : {config.data1, config.data2, config.data3}) {
        auto fields = Split(TrimEnd(data), "-");
        // A row is a count and a percentage, so "30-5" gives itemCount 30 and itemValue 5.
        // Resizing makes both indexes valid when the dash is missing.
        fields.resize(2);
        acceleratorData.push_back({MireUtility::StrToInt(fields[0]), MireUtility::StrToInt(fields[1])});
    }

    const VipRewardFactor growth{config.factorVip, config.factorValue};
    const int finalPercent = config.finalPercent;
    acceleratorEndValue = Narrow<int>(growth.Grow(finalPercent, Save().UserVipType, Rounding::HalfEven));
    sliderRewardText.Set(fmt::format("{} %", acceleratorEndValue));
    factorVipText.Set(Localize().Format("acceleratorGrowth", growth.factor, growth.step));
}

void AcceleratorManager::SetItems() {
    // A saved index outside 0 to 3 is pulled into range. At 1, the first card is taken and loses
    // its button, the second can be bought, and the third shows its price on a disabled button.
    const int acceleratorIndex = std::clamp(Save().AcceleratorIndex, 0, tierCount);
    Log("Accelerator Set Item , Index : {}", acceleratorIndex);
    sliderIndexImage.Set(acceleratorIndex, tierCount);
    sliderIndexImage.SetText(std::to_string(acceleratorIndex));
    for (int index = 0; index < tierCount; ++index) {
        AcceleratorItem& item = acceleratorItemList[index];
        item.SetState(index < acceleratorIndex ? "taken" : index == acceleratorIndex ? "ready" : "locked");
        item.acceleratorText.Set(fmt::format("{} %", acceleratorData.at(index).itemValue));
        item.buyButton.SetText(MireUtility::DigitNumber(acceleratorData.at(index).itemCount));
        item.buyButton.SetEnabled(index == acceleratorIndex);
        item.buyButton.SetShown(index >= acceleratorIndex);
    }
    SetupModeGuides();
    RaiseBets(acceleratorIndex);
}

void AcceleratorManager::SetupModeGuides() {
    const std::vector<int> ladder = Get<ModeManager>().PlainBets();
    guide.Clear();
    // The span only points into ladder, which must outlive the loop. The minimum keeps last()
    // within a ladder shorter than four bets.
    for (int bet : std::span(ladder).last(std::min(guideRows, ladder.size()))) {
        GuideRow& row = guide.Add();
        row.bets.Add().text.Set(AmountStr(bet, UnitWords::Short));
        for (const int percent : Percents()) {
            // Raises compound: 1000 with 10 and then 20 percent gives 1100 and then 1320, if
            // NumberProcess leaves the numbers as they are. Widening to 64 bits keeps the product
            // from overflowing.
            bet = NumberProcess(bet + int64_t{bet} * percent / 100);
            row.bets.Add().text.Set(AmountStr(bet, UnitWords::Short));
        }
    }
}

void AcceleratorManager::RaiseBets(int tier) {
    // Telling the machine that nothing is raised would take the player's bet back to 1.
    if (std::exchange(raisedTier, tier) == 0 && tier == 0) return;
    Get<ModeManager>().Accelerate({tier, Percents()});
}

void AcceleratorManager::AcceleratorActive(int tier) {
    // Tiers count from 1 and the list from 0. The spending comes first, so a refusal leaves the
    // saved tier unchanged.
    if (!Get<TokenWallet>().SpendOrOffer(acceleratorData.at(tier - 1).itemCount)) return MessageSet(Text("tokenNeed1"));
    SetAccelerator(tier);
    PlaySound("upgrade");
    bought.Play();
}

void AcceleratorManager::End() {
    Log("AcceleratorIcon ~~~~~~~~~~~~~~~ Festival Accelerator End ");
    acceleratorIcon.Hide();
    festivalPanel.Hide();
    RaiseBets(0);
}

std::vector<int> AcceleratorManager::Percents() const {
    std::vector<int> percents;
    for (const AcceleratorData& tier : acceleratorData) percents.push_back(tier.itemValue);
    percents.push_back(acceleratorEndValue);
    return percents;
}

}  // namespace game
