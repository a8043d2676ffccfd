/*
 * Adds the wheels, festivals and offers, and ties them to the EventCalendar. The calendar is made
 * first because later steps register with it by config name. OfflineEventManager passes festival
 * values on through the receivers that ConnectBoosts gives it, mostly into the store's boosts.
 * Several processes are hooked both to a start slot and to a calendar opening, so they can run
 * more than once.
 */
#include "app/host/rooms.h"
#include "game/slot/balloons/balloon_manager.h"
#include "game/slot/level/vip_upgrade.h"
#include "game/store/cards/chest_manager.h"
#include "game/store/festivals/accelerator_manager.h"
#include "game/store/festivals/event_calendar.h"
#include "game/store/festivals/offline_event_manager.h"
#include "game/store/offers/guarantee_manager.h"
#include "game/store/offers/offer_manager.h"
#include "game/store/store_manager.h"
#include "game/store/wheels/daily_spinner_manager.h"
#include "game/store/wheels/purchase_wheel.h"
#include "game/store/wheels/token_wheel_manager.h"
#include "game/village/building/village_shop.h"
#include "game/village/pets/pet_manager.h"

namespace app {

using namespace game;

namespace {

// Connects one receiver per festival type. A receiver gets an optional value, and an empty one
// stands for no festival. The other managers are looked up when a receiver runs, so they need not
// exist yet when this function is called.
void ConnectBoosts(OfflineEventManager& festival, engine::Scene& scene) {
    using enum FestivalType;
    using Value = std::optional<int>;
    // Changes one boost and leaves the others: it copies the present set, writes the chosen field
    // and hands the whole set back. The receivers capture this lambda by value because it is a
    // local that is gone once ConnectBoosts returns.
    const auto tellStore = [&scene](int StoreBoosts::*boost, int value) {
        auto& store = scene.Get<StoreManager>();
        StoreBoosts boosts = store.Boosts();
        boosts.*boost = value;
        store.SetBoosts(boosts);
    };

    // The store gets the count plus one: 3 coupons give 4, and no festival gives 1.
    festival.Connect(Coupon, [=](Value count) { tellStore(&StoreBoosts::couponValue, count.value_or(0) + 1); });
    festival.Connect(Wallet, [=](Value percent) { tellStore(&StoreBoosts::walletFestivalValue, percent.value_or(0)); });
    festival.Connect(Build, [=, &scene](Value percent) {
        scene.Get<VillageShop>().SetArchitect(percent.value_or(0));
        tellStore(&StoreBoosts::architectValue, percent.value_or(0));
    });
    festival.Connect(Pet, [=, &scene](Value percent) {
        scene.Get<PetManager>().SetFestival(percent.value_or(0));
        tellStore(&StoreBoosts::petFestivalValue, percent.value_or(0));
    });
    // The upgrade is switched first, because the store is then told the value that FestivalValue()
    // reports after the change, not the raw percent.
    festival.Connect(Vip, [=, &scene](Value percent) {
        auto& upgrade = scene.Get<VipUpgrade>();
        percent ? upgrade.StartFestival(*percent) : upgrade.EndFestival();
        tellStore(&StoreBoosts::vipFestivalValue, upgrade.FestivalValue());
    });
    // Presence decides, not the number, so type 0 still starts a festival.
    festival.Connect(Balloon, [&scene](Value type) {
        auto& balloons = scene.Get<BalloonManager>();
        type ? balloons.StartFestival(*type) : balloons.EndFestival();
    });
    festival.Connect(Chest, [&scene](Value percent) { scene.Get<ChestManager>().festivalChest = percent.has_value(); });
}

}  // namespace

void AddOffers(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;
    auto& calendar = hub.Add<EventCalendar>();

    auto& dailyWheel = hub.Add<dailySpinnerManager>();
    destinations.Fill(Destination::DailyWheel, [&] { dailyWheel.Open(); });

    auto& tokenWheel = hub.Add<TokenWheelManager>();
    destinations.Fill(Destination::TokenWheel, [&] { tokenWheel.OpenPanelDirect(); });

    auto& festival = hub.Add<OfflineEventManager>();
    // The receivers are connected before SetupFestival is hooked up below, so they are in place
    // when it runs.
    ConnectBoosts(festival, scene);
    starts.Fill(Feature::Festival, [&] { festival.SetupFestival(); });
    calendar.OnOpening("Festival", [&] { festival.SetupFestival(); });

    auto& accelerator = hub.Add<AcceleratorManager>();
    starts.Fill(Feature::Accelerator, [&] { accelerator.StartProcess(); });
    calendar.OnOpening("AcceleratorConfig", [&] { accelerator.StartProcess(); });
    destinations.Fill(Destination::Accelerator, [&] { accelerator.Open(); });

    scene.Provide<PurchaseMultiplier>(hub.Add<PurchaseWheel>());
    auto& wheelFestival = hub.Add<PurchaseWheelManager>();
    starts.Fill(Feature::PurchaseWheel, [&] { wheelFestival.StartProcess(); });
    calendar.OnOpening("PurchaseWheelConfigNew", [&] { wheelFestival.StartProcess(); });

    auto& guarantee = hub.Add<GuaranteeManager>();
    // Unlike its neighbours, the guarantee fills no start slot here; the calendar opening is what
    // starts it.
    calendar.OnOpening("guaranteeConfigNew", [&] { guarantee.StartProcess(); });
    hub.Add<OfferManager>();
}

}  // namespace app
