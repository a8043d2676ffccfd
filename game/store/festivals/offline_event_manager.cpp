/*
 * Turns a festival's boosts on from the stored configuration, lists the running ones on a page,
 * and turns them off in time. SetupFestival arms the countdown and calls Begin for the boosts,
 * which records each in running and tells its switch; SetItems rebuilds the page from that map.
 * ShowFestival brings the icon later and starts ChestFestivalSetup. The countdown leads to
 * EndFestival, which ends all but the chest boost, whose own task ends it.
 */
#include "game/store/festivals/offline_event_manager.h"

#include "game/core/config/store_config.h"
#include "game/hooks/destinations.h"
#include "game/slot/balloons/balloon_manager.h"
#include "game/slot/level/reward_factor.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/festivals/festival_rules.h"
#include "game/store/offers/icon_order.h"

namespace game {
namespace {

using enum FestivalType;

constexpr int lastCouponPanelDay = 2;
constexpr int extraCardsPercent = 50;

struct BoostLook {
    const char* picture;
    const char* tag;
    const char* valueForm;
};

BoostLook LookOf(FestivalType type) {
    // The enum's value is the index, so the rows must keep the order of FestivalType. The balloon
    // row has no picture because SetItems gets one from BalloonManager, and its star has no
    // placeholder, so the value is not printed.
    constexpr std::array<BoostLook, 8> looks{{{"icon/ticket", "festivalCoupon", "×{}"},
                                              {"icon/house", "festivalBuild", "{} %"},
                                              {"icon/crown", "festivalVip", "{} %"},
                                              {"icon/xp", "festivalPet", "{} %"},
                                              {"icon/coin_pack", "festivalWallet", "{} %"},
                                              {"icon/trophy", "festivalEventReward", "{} %"},
                                              {"", "festivalBalloon", "★"},
                                              {"chest/golden", "festivalChest", "{} %"}}};
    return looks.at(static_cast<size_t>(type));
}

// The boosts that ScaleByVillage reduces. The coupon, the balloons and the chest are begun on
// their own with unscaled values.
constexpr std::pair<FestivalType, int FestivalConfig::*> percentages[] = {{Wallet, &FestivalConfig::wallet},
                                                                          {Build, &FestivalConfig::build},
                                                                          {Vip, &FestivalConfig::vip},
                                                                          {Pet, &FestivalConfig::pet},
                                                                          {EventReward, &FestivalConfig::eventReward}};

}  // namespace

OfflineEventManager::OfflineEventManager(slotManager& hub)
    : Manager(hub, "OfflineEventManager"),
      festivalIcon(*this, "festivalIcon", "store/FestivalIcon", Get<MainPages>().eventIcons, IconOrder::festival),
      openButton(festivalIcon, "openButton", [this] { Get<MainPages>().OpenIcon(festivalPanel); }) {
    couponButton.onClick = [this] {
        couponPanel.Hide();
        GoTo(hooks::Destination::Shop);
    };
}

void OfflineEventManager::SetupFestival() {
    if (Save().VillageNumber == 0) return;
    Log(" ===== Festival Process ====== ");
    const FestivalConfig config = FestivalConfig::Read(Prefs());
    const std::optional<DateTime> end = config.end;
    if (config.state != 1 || !end || *end <= Now()) return;
    festivalEndTime = *end;

    // The end is set first, so that boosts which began before a failure still end.
    couponTimerText.RunUntil(festivalEndTime, [this] { EndFestival(); });
    try {
        Begin(Balloon, config.balloon, festivalEndTime);
        SetCoupon();
        for (const auto& [type, field] : percentages) {
            Begin(type, ScaleByVillage(config.*field, Save().VillageNumber, Config()), festivalEndTime);
        }
    } catch (const std::exception& error) {
        // A throw skips the boosts still to come, but ShowFestival still runs for those already
        // begun.
        Log(" ===== Festival Process Error : {} ", error.what());
    }
    showing.Cancel();
    showing = Start(ShowFestival());
}

/// The boosts apply at once; the festival's icon, and the chest festival within it, come as the loading cover lifts,
/// which takes longer outside Persian. A dialog that is open already hides the scene by itself, and the player goes on
/// reading it: no cover comes over its words.
engine::Task<> OfflineEventManager::ShowFestival() {
    constexpr auto persianWait = 200ms;
    constexpr auto otherWait = 5.4s;
    const engine::Duration wait = Localize().IsPersian() ? persianWait : otherWait;
    if (runtime.stage.TopModal()) {
        co_await engine::RealTime(wait);
    } else {
        // The cover belongs to this block, so it is released before the icon appears.
        const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
        co_await engine::RealTime(wait);
    }
    Log("Festival Manager Get Now Time : {}", Now().ToString());
    // The festival may have ended during the wait. EndFestival has then hidden the icon already,
    // and showing it now would leave it standing.
    if (Now() >= festivalEndTime) co_return;
    festivalIcon.Show();
    if (!chestFestival.Running()) chestFestival = Start(ChestFestivalSetup());
}

void OfflineEventManager::Begin(FestivalType type, int value, DateTime end) {
    if (!switches.contains(type)) return;
    // Recorded before the switch runs: if the switch throws, End still finds the boost and turns
    // it off.
    running[type] = {value, end};
    switches.at(type)(value);
    SetItems();
}

void OfflineEventManager::End(FestivalType type) {
    // The result of erase tells whether the boost was running, so EndFestival can call this for
    // connected types that did not begin, without a stray switch call.
    if (running.erase(type) == 0) return;
    Log("{} ~~~~~~~~~~~~~~~ Festival End ", LookOf(type).tag);
    runtime.stage.Call([&] { switches.at(type)(std::nullopt); });
    SetItems();
}

void OfflineEventManager::EndFestival() {
    Log(" Coupon End Time ");
    // The loop goes over switches because End erases from running, which would invalidate an
    // iterator into it.
    for (const auto& [type, onChange] : switches) {
        if (type != Chest) End(type);
    }
    festivalIcon.Hide();
    festivalPanel.Hide();
    couponPanel.Hide();
}

// The count is not scaled by village: the floor of that scaling is sized for percentages.
void OfflineEventManager::SetCoupon() {
    const VipRewardFactor growth = StoredRewardFactor(Prefs(), reward_factors::Coupon, {0, 0});
    const int count = Narrow<int>(growth.Grow(FestivalConfig::Read(Prefs()).coupon, Save().UserVipType));
    if (count <= 0) return;
    // Checked before Begin adds Coupon to running, so that a repeated SetupFestival does not queue
    // the panel again while the coupon runs.
    if (!running.contains(Coupon) && Save().DaysCount <= lastCouponPanelDay) {
        Get<ActivePanelManager>().AddPanel(couponPanel);
    }
    // The count is of extra packs, so 2 is shown as 3 in all, as it is in SetItems.
    couponText1.Set(fmt::format("{} {}", MireUtility::DigitNumber(count + 1), Text("modeDes2")));
    couponText2.Set(Localize().Format("couponPanelText", MireUtility::DigitNumber(count)));
    Begin(Coupon, count, festivalEndTime);
}

/// The chest festival can only begin during a festival, but it runs to its own end.
engine::Task<> OfflineEventManager::ChestFestivalSetup() {
    const DateTime start = Config().festivalChestTimeStart;
    const DateTime end = Config().festivalChestTimeEnd;
    while (Now() < std::min(start, festivalEndTime)) co_await engine::RealTime(1s);
    if (Now() >= std::min(end, festivalEndTime)) co_return;

    Log(" Chest Festival Active ");
    Begin(Chest, extraCardsPercent, end);
    while (Now() < end) co_await engine::RealTime(1s);
    End(Chest);
}

void OfflineEventManager::SetItems() {
    items.Clear();
    for (const auto& [type, boost] : running) {
        const BoostLook look = LookOf(type);
        FestivalItem& item = items.Add(*this);
        item.icon.Set(type == Balloon ? Get<BalloonManager>().IconPicture() : look.picture);
        item.text.Set(Text(look.tag));
        item.valueText.Set(fmt::format(fmt::runtime(look.valueForm), type == Coupon ? boost.value + 1 : boost.value));
        // This countdown has no callback: it shows the time, and the ending is left to EndFestival
        // and ChestFestivalSetup.
        item.timerText.RunUntil(boost.end);
    }
}

}  // namespace game
