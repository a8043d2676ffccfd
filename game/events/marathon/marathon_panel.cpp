/*
 * Draws the marathon's page, help and promotion from the manager's state and the config, and hands
 * purchases to MarathonSales. SetupConfig builds the rows, after which ShowTotals runs on every
 * good read and redraws what depends on the totals. The flag showsBase decides whether prizes and
 * minutes appear plain, beside their percentage, or with the bonus added. The icon's callbacks are
 * set here too, so a tap on it leads to the promotion, the page or the ranking by phase.
 */
#include "game/events/marathon/marathon_panel.h"

#include "game/events/marathon/marathon_board.h"
#include "game/events/marathon/marathon_sales.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/config_save_data.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

using Phase = MarathonManager::Phase;
using MireUtility::DigitNumber;

constexpr size_t LatestBuyers = 20;
constexpr int VisitsWithHints = 10;

std::string Percent(int percent) {
    return fmt::format("+ {} %", percent);
}

/// The way to the next milestone; full once they are all reached.
void FillBar(ui::Bar& bar, std::span<const int> milestones, int64_t count) {
    // With milestones 10 and 50, a count of 12 shows 12 / 50. Once level equals the list's size
    // there is no next milestone to read, so the bar is set to 1 of 1 and the text gives the count
    // alone.
    const auto level = static_cast<size_t>(GetLevelIndex(milestones, count));
    const bool finished = level == milestones.size();
    bar.Set(finished ? 1 : count, finished ? 1 : milestones[level]);
    bar.SetText(finished ? DigitNumber(count) : DigitNumber(count) + " / " + DigitNumber(milestones[level]));
}

}  // namespace

MarathonPanel::MarathonPanel(slotManager& hub) : Manager(hub, "MarathonPanel"), marathon(Get<MarathonManager>()) {
    marathon.icon.onOpen = [this] { OpenIcon(); };
    // Copies the icon's own text at each tick, so that both show the same time.
    marathon.icon.timerText.onTick = [this](TimeSpan left) {
        timerText.Set(marathon.icon.timerText.Text());
        marathon.icon.notifyIcon.SetShown(left < 24h);
    };
    // Counted on closing, so that the count is still 0 throughout the first visit.
    marathonPanel.onHidden = [this] { Increase(Save().marathonOpenCount); };
    boardButton.onClick = [this] {
        boardHelp.Hide();
        Get<MarathonBoard>().GetLeaderBoard();
    };
    goButton.onClick = [this] {
        promotePanel.Hide();
        // The promotion also shows before the start and may outlast the end; then the button only
        // closes it.
        if (marathon.Selling()) PanelOpen();
    };
    Get<StoreManager>().OnChanged([this] { SetupNewTokenTimes(); });
}

void MarathonPanel::OpenIcon() {
    switch (marathon.marathonState()) {
        case Phase::Coming: return promotePanel.Show();
        case Phase::Ended: return Get<MarathonBoard>().GetLeaderBoard();
        // Off and Unknown come here too, and PanelOpen turns them away with a message.
        default: return PanelOpen();
    }
}

void MarathonPanel::PanelOpen() {
    if (marathon.marathonState() == Phase::Off) return MessageSet(Text("taskErrorDes9"));
    if (!marathon.Selling()) return MessageSet(Text("marathonClosed"));
    const bool firstVisit = Save().marathonOpenCount == 0;
    boardHelp.SetShown(firstVisit);
    // The count is of visits already closed, so 0 to 10 give hints on the first eleven.
    totalDetailButton.SetShown(Save().marathonOpenCount <= VisitsWithHints);
    ownDetailButton.SetShown(totalDetailButton.Shown());
    marathonPanel.Show();
    if (firstVisit) helpPanel.Show();
}

void MarathonPanel::Promote() {
    timeStartText.Hide();
    Get<ActivePanelManager>().AddPanel([this] {
        // Checked when the queued panel gets its turn, by which time the marathon may be over.
        if (marathon.Selling()) promotePanel.Show();
    });
}

void MarathonPanel::Retreat() {
    for (ui::Panel* panel : {&marathonPanel, &promotePanel, &helpPanel}) panel->Hide();
}

// Adds rows without clearing old ones, so it must run once, and only after the pack lists have
// been checked for length.
void MarathonPanel::SetupConfig() {
    numberText.Set(fmt::format("{} {}", Text("marathonDes4"), marathon.Number()));
    for (int pack = 0; pack < MarathonPackCount; ++pack) {
        PackView& view = packs.Add();
        view.tokenText.Set(DigitNumber(Config().marathonPackageTokensList.at(static_cast<size_t>(pack))));
        view.buyButton.onClick = [this, pack] { Get<MarathonSales>().Buy(pack); };
    }
    SetupHelp();
    Redraw();
}

void MarathonPanel::SetupHelp() {
    const ConfigSaveData& config = Config();
    int greatestBonus = 0;
    for (const int milestone : config.marathonMilestoneTotalBuysList) {
        MilestoneView& step = milestones.Add();
        const int top = PercentAt(config.marathonTopFactorList, milestones.Size());
        const int second = PercentAt(config.marathonSecondFactorList, milestones.Size());
        step.countText.Set(DigitNumber(milestone));
        step.percentText.Set(Percent(top));
        step.secondPercentText.Set(Percent(second));
        // Overwritten each time, so the last milestone's sum remains: 20 and 10 there give 30 in
        // the rules. It is the greatest as long as the factors never fall along the list.
        greatestBonus = SaturatingAdd(top, second);
    }
    for (const int checkpoint : config.marathonBuysCheckPointList) {
        // A checkpoint at 0 asks for no purchase, so it gets no step in the help.
        if (checkpoint == 0) continue;
        StepView& step = checkpoints.Add();
        step.countText.Set(DigitNumber(checkpoint));
        step.percentText.Set(Percent(TokenBoosterValue(config, checkpoint)));
    }
    rulesText.Set(Localize().Format("marathonRules", config.marathonDayMax, greatestBonus));
}

void MarathonPanel::ShowTotals() {
    // Flips at each good read, so the player sees both views in turn.
    showsBase = !showsBase;
    Redraw();
}

void MarathonPanel::Redraw() {
    SetupAddRewardText(topPrize, marathon.topReward());
    SetupAddRewardText(secondPrize, marathon.secondReward());
    SetupNewTokenTimes();
    SetupBars();

    const auto& lastPurchaseList = marathon.Totals().lastPurchaseList;
    // The loop below takes one purchase for each row, so there must never be more rows than
    // purchases.
    actionItemList.Resize(Narrow<int>(std::min(lastPurchaseList.size(), LatestBuyers)));
    for (size_t index = 0; MarathonActionItem & item : actionItemList) {
        const MarathonPurchase& purchase = lastPurchaseList[index++];
        item.nameText.Set(purchase.BuyerName.empty() ? Text("boardNameless") : purchase.BuyerName);
        item.desText.Set(DigitNumber(purchase.TimeAdded) + " " + Text("marathonDes11"));
    }
}

void MarathonPanel::SetupAddRewardText(PrizeView& view, const MarathonPrize& prize) const {
    const bool locked = marathon.levelIndex() == 0;
    view.SetState(locked ? "locked" : "");
    view.amountText.Set(Get<StoreManager>().MoneyWords(showsBase ? prize.base : prize.total));
    // Before the first milestone the percentage stays in both views, as + 0 %.
    view.factorText.Set(showsBase || locked ? Percent(prize.percent) : "");
}

void MarathonPanel::SetupNewTokenTimes() {
    const int tokenBoosterValue = TokenBoosterValue(Config(), marathon.Totals().purchaseCountMe);
    boosterText.Set(showsBase && tokenBoosterValue > 0 ? Percent(tokenBoosterValue) : "");
    // The store's changes call this as well, and before SetupConfig there are no rows to fill.
    for (int pack = 0; pack < packs.Size(); ++pack) {
        const int minutes = showsBase ? Config().marathonPackageTimeRewardsList.at(static_cast<size_t>(pack))
                                      : Get<MarathonSales>().MinutesOf(pack);
        packs[pack].timeText.Set(fmt::format("+ {} {}", minutes, Text("marathonDes10")));
        packs[pack].buyButton.SetText(Get<StoreManager>().PriceText(products::MarathonPacks + pack));
    }
}

void MarathonPanel::SetupBars() {
    const ConfigSaveData& config = Config();
    const MarathonDataResult& totals = marathon.Totals();
    FillBar(totalSlider, config.marathonMilestoneTotalBuysList, totals.purchaseCountTotal);
    levelText.Set(marathon.levelIndex() > 0 ? std::to_string(marathon.levelIndex()) : "");

    FillBar(ownSlider, config.marathonBuysCheckPointList, totals.purchaseCountMe);
    const int userLevelIndex = GetLevelIndex(config.marathonBuysCheckPointList, totals.purchaseCountMe);
    // Goes by the level among the player's own checkpoints, not by the marathon's level shown
    // above.
    ownRewardText.Set(Percent(PercentAt(config.marathonBuyRewardTimeList, userLevelIndex)));
    scoreMeText.Set(DigitNumber(totals.timeAddedMe));
}

void MarathonPanel::ShowMinutes(int minutes) {
    itemFadeText.Set(fmt::format("+ {} {}", DigitNumber(minutes), Text("marathonDes10")));
    itemFade.Flash(2.5s);
}

}  // namespace game
