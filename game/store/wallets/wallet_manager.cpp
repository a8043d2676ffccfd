/*
 * Credits purchases to a meter in tomans and pays a reward each time the saved amount reaches the
 * current tier's cap. SetPurchase saves the credit at once and leaves the display to a task that
 * runs behind it; GetReward takes the cap off and moves to the next tier. The task handle holds
 * one display at a time, and a new one cancels the last. Since the tasks read the save again when
 * they finish, a cancelled display loses no credit.
 */
#include "game/store/wallets/wallet_manager.h"

#include "game/core/config/store_config.h"
#include "game/core/money.h"
#include "game/core/texts.h"
#include "game/slot/bundle_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/reward.h"
#include "game/slot/reward_report.h"
#include "game/startup/config_save_data.h"
#include "game/store/shop/shop.h"

namespace game {
namespace {

/// Players who have spent this much skip the first tiers, though not a reward that is waiting.
constexpr int VeteranSpending = 12'000;
// Tiers are counted from 0, so this is the third.
constexpr int VeteranTier = 2;
/// How long the meter's bar takes to fill.
constexpr auto fillTime = 0.72s;
/// What floats up beside a credit: the meter's own picture.
constexpr std::string_view fadeWalletIcon = "shop";

}  // namespace

WalletManager::WalletManager(slotManager& hub)
    : Manager(hub, "WalletManager"), meter(*this, "meter", "store/Meter", Get<Shop>().meterDock) {
    Get<BundleManager>().AddReceiver(
        [this](const TextAssetBundleManager& assets) { StartProcess(assets.walletAsset); });
    Get<StoreManager>().OnChanged([this] {
        // A running display moves the bar step by step, and a redraw would make it jump to the
        // end. The display calls SetSliderText itself later, so the change still gets shown.
        if (!showing.Running()) SetSliderText();
    });
}

// With a price of 10, a festival of 20 percent and 15000 tomans to the unit, 180000 are credited
// and 12 floats up. The mission score gets the plain 10.
void WalletManager::SetPurchase(int64_t price) {
    const int festivalValue = std::max(Get<StoreManager>().Boosts().walletFestivalValue, 0);
    Log("Wallet Purchase Input , price : {} , festivalValue : {}", price, festivalValue);
    const auto withFestival = [&](double amount) { return Truncate(amount + amount * festivalValue / 100); };
    const int64_t credit = withFestival(static_cast<double>(price) * TomansPerUnit());
    // Saved before the display starts, so the credit does not depend on the player waiting for it.
    Increase(Save().PurchaseAmount, credit);
    AddMissionScore(MissionType::Purchase, price);
    showing.Cancel();
    // The floating credit is the purchase's own figure in the store's unit, as the player paid it.
    showing = Start(ShowPurchase(credit, AmountStr(withFestival(static_cast<double>(price)))));
}

void WalletManager::StartProcess(std::string_view walletRewardData) {
    // Must come first, because RewardDue and SetSliderText both look up the current tier in this
    // table.
    tiers = ParseWalletTiers(walletRewardData);
    // Spending must exceed the limit, and the tier must still be the first. The skip moves only
    // the tier number; the saved amount stays and counts toward the third tier.
    if (Save().PurchaseNumber == 0 && Save().BuyPrices > VeteranSpending && !RewardDue())
        Save().PurchaseNumber = VeteranTier;
    Log("Wallet SetSliderText, purchaseAmountWallet: {} ,purchaseArrayNumber: {}", Save().PurchaseAmount,
        Save().PurchaseNumber);
    SetSliderText();
    showing.Cancel();
    if (RewardDue()) showing = Start(ShowProgress());
}

const WalletTier* WalletManager::Tier() const {
    // A negative number becomes a huge one in this cast, so it gives null like any number past the
    // end. The pointer is good only until StartProcess replaces the table.
    const auto number = static_cast<size_t>(Save().PurchaseNumber);
    return number < tiers.size() ? &tiers[number] : nullptr;
}

// The bar, the offer and the payment all ask here, so they follow one rule. The setting holds two
// numbers around a star: "3*1.5" gives 3 and 1.5, and a second one that cannot be read counts as
// 1.
Reward WalletManager::RewardOf(const WalletTier& tier) const {
    const auto config = Split(ShopConfig::Read(Prefs()).wallet, "*");
    const VipRewardFactor growth{MireUtility::StrToInt(config.front()), TryParse<float>(config.back()).value_or(1)};
    return WalletReward(tier, growth, Save().UserVipType);
}

double WalletManager::TomansPerUnit() const {
    const int dollarPrice = ShopConfig::Read(Prefs()).dollarPrice;
    if (Localize().IsPersian() || dollarPrice <= 0) return 1;
    // The factor is held at 1 or more to keep the division valid. A rate of 60000 with a factor of
    // 4 makes one dollar worth 15000 of the meter's tomans.
    return static_cast<double>(dollarPrice) / std::max(Config().walletPriceFactor, 1);
}

std::string WalletManager::FormatPrice(int64_t toman) const {
    if (Localize().IsPersian()) return MoneyText(static_cast<double>(toman), Text("toman"), Language::Persian);
    // Without a rate there are no dollars to speak of.
    if (ShopConfig::Read(Prefs()).dollarPrice <= 0) return MireUtility::DigitNumber(toman);
    // Undoes the multiplication in SetPurchase, so a purchase of 2 dollars without a festival
    // reads as 2 dollars on the meter, whatever the rate.
    return SignThenCents(static_cast<double>(toman) / TomansPerUnit(), MireUtility::GetCurrencySymbol("USD"));
}

void WalletManager::SetSliderText() {
    const int festivalValue = Get<StoreManager>().Boosts().walletFestivalValue;
    festivalText.Set(festivalValue > 0 ? fmt::format("+{}%", festivalValue) : "");
    meter.SetShown(!tiers.empty());
    const WalletTier* tier = Tier();
    nextReward.SetShown(tier != nullptr);
    // No tier while the table is loaded means that the ladder is finished. Before the table
    // arrives the same branch runs, but the meter is hidden.
    if (!tier) {
        sliderImage.Set(1.0);
        sliderImage.SetText(Text("meterComplete"));
        return;
    }
    // What exceeds the cap stays in the save and is only left out of the bar: 1500 against a cap
    // of 1000 shows as full.
    const int64_t collected = std::min(Save().PurchaseAmount, tier->rewardCap);
    sliderImage.Set(collected, tier->rewardCap);
    sliderImage.SetText(FormatPrice(collected) + " / " + FormatPrice(tier->rewardCap));
    nextReward.Set(*this, RewardOf(*tier));
}

// The credit is saved at the purchase; the store hands the purchase on to the meter 2.1 s later, which shows the
// credit then and fills its bar 2.5 s after that, in ten steps.
engine::Task<> WalletManager::ShowPurchase(int64_t credit, std::string creditText) {
    constexpr auto handedOn = 2.1s;
    constexpr auto fillAfter = 2.5s;
    constexpr auto fillStep = 72ms;
    constexpr int fillSteps = 10;
    // The save already holds the credit, so taking it off again gives the place where the bar
    // starts to move.
    const int64_t from = Save().PurchaseAmount - credit;
    co_await engine::RealTime(handedOn);
    co_await ShopInView();
    fadeWalletText.Play(std::move(creditText), std::string(fadeWalletIcon));
    co_await engine::RealTime(fillAfter);
    co_await ShopInView();
    if (const WalletTier* tier = Tier()) {
        const int64_t cap = tier->rewardCap;
        for (int step = 1; step <= fillSteps; ++step) {
            co_await engine::RealTime(fillStep);
            // From 800 with a credit of 500 and a cap of 1000, step 1 shows 850, step 4 reaches
            // 1000, and the bar stays full for the rest.
            const int64_t collected = std::clamp<int64_t>(from + credit * step / fillSteps, 0, cap);
            sliderImage.Set(collected, cap);
            sliderImage.SetText(FormatPrice(collected) + " / " + FormatPrice(cap));
        }
    }
    // Replaces the animated figure with the saved one, and catches up with store changes that were
    // held back during the display.
    SetSliderText();
    co_await OfferDue();
}

// The second wait gives the bar time to fill before a reward opens over it.
engine::Task<> WalletManager::ShowProgress() {
    co_await engine::RealTime(fillTime);
    co_await ShopInView();
    SetSliderText();
    co_await engine::RealTime(fillTime);
    co_await OfferDue();
}

engine::Task<> WalletManager::OfferDue() {
    // Each claim lowers the saved amount and raises the tier, so one large purchase can lead
    // through several rewards. One that was closed without a claim is still due and is offered
    // again.
    while (RewardDue()) {
        co_await ShopInView();
        // The wait above can be long and the save may have changed meanwhile; without this check
        // Tier could be null in the next line.
        if (!RewardDue()) break;
        const Reward reward = RewardOf(*Tier());
        rewardIcon.Set(PictureOf(reward));
        rewardCountText.Set(AmountStr(reward.amount));
        rewardDesText.Set(Text(WordTagOf(reward.kind)));
        PlaySound("fanfare");
        rewardItem.Show();
        co_await rewardItem.Closed();
        co_await engine::RealTime(fillTime);
    }
}

/// Waits until nothing lies over the shop or, if that is closed, over the pages.
engine::Task<> WalletManager::ShopInView() const {
    // The condition looks up the shop and the pages each time it is tested, so the player may open
    // or close the shop during the wait.
    return engine::Until(
        [this] { return runtime.stage.TopModal() == &Get<Shop>().shopPanel || Get<MainPages>().Free(); });
}

void WalletManager::GetReward() {
    rewardItem.Hide();
    // A repeated call finds the reward already taken and pays nothing, unless the next tier is due
    // as well.
    if (!RewardDue()) return;
    const Reward reward = RewardOf(*Tier());
    Get<Rewards>().Grant(reward);
    // Must stand before the tier number is raised, or the next tier's cap would be taken off. The
    // rest carries over: 1500 against a cap of 1000 leaves 500 for the next tier.
    Save().PurchaseAmount -= Tier()->rewardCap;
    Increase(Save().PurchaseNumber);
    if (reward.kind == RewardKind::Elixir) Increase(Save().ElixirAddWallet, reward.amount);
    ReportGain(Analytics(), reward, "Gift", "Wallet");
    PlaySound("reward");
    SetSliderText();
    // A display that is still running reaches the next reward in its own loop; a second one would
    // offer it twice.
    if (RewardDue() && !showing.Running()) showing = Start(ShowProgress());
}

}  // namespace game
