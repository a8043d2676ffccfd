/*
 * Runs a wheel that pays coins once per waiting period. Showing the daily panel calls Refresh,
 * which fills the slots with amounts and lets DailyTimer choose between the spin button and a
 * countdown. The button starts RotateWheel, which draws a slot, books the result, stores the next
 * free time through rotateSpinner, and then plays the turn and the prize panel. The saved
 * TimeDailyGift ties this together: rotateSpinner writes it, and DailyTimer reads it back through
 * NextTimeDGift.
 */
#include "game/store/wheels/daily_spinner_manager.h"

#include "game/core/config/store_config.h"
#include "game/core/texts.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/outside/notifier.h"
#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"

namespace game {
namespace {

// The span of 16 covers the 8 slots twice, so they are equally likely. A turn runs from 40 steps,
// 5 full rounds, to 55 steps, one slot short of 7.
constexpr WheelProfile profile{.slots = 8, .rMin = 40, .rMax = 56, .rTime = 4.5s};
constexpr auto period = 1439min;
constexpr int reminderHours = 24;
constexpr int64_t coinUnit = 1000;

}  // namespace

dailySpinnerManager::dailySpinnerManager(slotManager& hub)
    : Manager(hub, "dailySpinnerManager"),
      page(*this, "page", "store/DailyWheel", Get<MainPages>().dailyWheelPage),
      wheel(*this, page, "wheel", profile) {
    page.Show();
    Get<MainPages>().dailyGiftPanel.onShown = [this] { Refresh(); };
}

void dailySpinnerManager::Open() {
    if (Locked()) return Get<HelpManager>().dailyPopUp.Show();
    Get<MainPages>().MoveALlPanel(Page::DailyWheel);
}

void dailySpinnerManager::Refresh() {
    luckPopUp.SetShown(Locked());
    SetCoinValue();
    DailyTimer();
}

void dailySpinnerManager::SetCoinValue() {
    const WheelGrowth growth = WheelGrowth::OfDailyWheel(Prefs());
    factors.Set(*this, growth);

    auto fields = Split(DailyWheelConfig::Read(Prefs()).values, "-");
    // Exactly one field per slot must remain, because the loops and the draw below index by slot.
    // A short list is padded with empty fields and a long one is cut.
    fields.resize(profile.slots);
    dailyValu.clear();
    for (const std::string& field : fields) {
        dailyValu.push_back(growth.Grow(CheckedMultiply(MireUtility::StrToLong(field), coinUnit), Save()));
    }

    constexpr std::array heaps{"icon/coin", "icon/coins", "icon/coin_pack", "icon/coin_pile"};
    // The picture follows the prize's rank. With 5 smaller prizes, 5 * 4 / 8 gives picture 2; at
    // most 7 can be smaller, which gives 3, the last one. Equal prizes share a picture.
    for (int slot = 0; slot < profile.slots; ++slot) {
        const int64_t coins = dailyValu.at(slot);
        const auto smaller = std::ranges::count_if(dailyValu, [&](int64_t other) { return other < coins; });
        wheel.items[slot].Set(*this, {RewardKind::Coin, coins});
        wheel.items[slot].icon.Set(heaps.at(smaller * heaps.size() / profile.slots));
    }
}

void dailySpinnerManager::DailyTimer() {
    rotButton.Hide();
    waitBox.Hide();
    if (Locked()) return;
    if (!Get<ServerClock>().HasReading()) return timerText.RunUntil(DateTime::Min(), [this] { DailyTimer(); });

    const DateTime nextTimeDGift = NextTimeDGift();
    if (nextTimeDGift <= Now()) return rotButton.Show();
    waitBox.Show();
    timerText.RunUntil(nextTimeDGift, [this] { DailyTimer(); });
    Get<Notifier>().SendNotificationDGift((nextTimeDGift - Now()).Hours() + 1);
}

// An empty or one-character entry means that no wait is stored, so the spin is free. Text that
// cannot be parsed is logged and overwritten with a time one minute ago, which also frees the
// spin.
DateTime dailySpinnerManager::NextTimeDGift() {
    std::string& stored = Save().TimeDailyGift;
    if (stored.size() <= 1) return DateTime::Min();
    if (const auto next = DateTime::TryParse(stored)) return *next;
    Log("Daily Gift Wheel time Error : {}", stored);
    stored = (Now() - 1min).ToString();
    return Now() - 1min;
}

engine::Task<> dailySpinnerManager::RotateWheel() {
    if (!Get<MainPages>().Free()) co_return;
    const auto pages = Get<MainPages>().Hold();
    Analytics().DesignEvent("SpinDailySpinner");
    const WheelStop stop = wheel.Draw();
    // Reads the amounts that SetCoinValue laid out, so a Refresh must have run before the first
    // spin.
    const int64_t rewardAmount = dailyValu.at(stop.slot);
    Log(" items[ {}].type; {}", stop.slot, rewardAmount);

    // The time and the coins are stored together before the wheel moves, so quitting neither loses nor repeats a spin.
    const auto surprise = Get<Wallets>().HideGain(rewardAmount);
    slManager.PA(rewardAmount);
    Analytics().ResourceEvent(ResourceFlow::Source, "Coin", rewardAmount, "Gift", "DailySpin");
    rotateSpinner();

    co_await wheel.Rotate(stop);
    Log("rot end , Reward : {}", rewardAmount);
    coinPopAtt.Play();
    rewardText.Set(AmountStr(rewardAmount));
    rewardPanel.Show();
    co_await rewardPanel.Closed();
    // The balance counts the prize in, in ten steps, under a second burst.
    constexpr int countSteps = 10;
    constexpr auto countStep = 0.18s;
    coinPopAtt.Play();
    PlaySound("coins");
    co_await Get<Wallets>().CountUp(rewardAmount, countSteps, countStep);
    // The button has been hidden since rotateSpinner; this call brings up the wait box and its
    // countdown.
    DailyTimer();
}

void dailySpinnerManager::rotateSpinner() {
    rotButton.Hide();
    Save().TimeDailyGift = (Now() + period).ToString();
    slManager.FuncSaveForce();
    Get<Notifier>().SendNotificationDGift(reminderHours);
    Analytics().DesignEvent("spineDailySpiner");
    Get<MenuNotificationManager>().DailyNotifySeen();
}

bool dailySpinnerManager::Locked() const {
    return Save().VillageNumber < MainPages::dailyWheelVillage;
}

}  // namespace game
