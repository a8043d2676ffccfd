#include "game/sideleagues/wheels/wheel_offer_manager.h"

#include "game/core/config/side_league_config.h"
#include "game/core/texts.h"
#include "game/sideleagues/side_league_frame.h"
#include "game/sideleagues/side_leagues.h"
#include "game/store/purchase/purchase_flow.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {
namespace {

constexpr auto SellerKey = "wheelOffer";
constexpr WheelProfile offerWheel{.slots = 10, .rMin = 45, .rMax = 95, .rTime = 2.7s};
static_assert(offerWheel.Fair(), "all amounts are equally likely");
constexpr auto restTime = 1.95s;
constexpr auto grantTime = 2.25s;

/// What the wheel sells to one league.
struct Offer {
    std::string WheelOfferConfig::*field;
    std::string_view titleTag;
    /// The price, and then the amount of each slot.
    std::string_view usualData = "19900-125-175-200-125-210-380-350-220-270-450";
};

// By WheelType.
constexpr std::array<Offer, products::WheelPacks.size()> offers{{
    {&WheelOfferConfig::dice, "wheelOfferTitle1"},
    {&WheelOfferConfig::heart, "wheelOfferTitle2"},
    {&WheelOfferConfig::spade, "wheelOfferTitle3", "19900-25-45-75-125-60-105-80-220-30-450"},
    {&WheelOfferConfig::spark, "wheelOfferTitle4"},
    {&WheelOfferConfig::energy, "wheelOfferTitle5"},
    {&WheelOfferConfig::potion, "wheelOfferTitle6"},
    {&WheelOfferConfig::diceMore, "wheelOfferTitle1"},
    {&WheelOfferConfig::heartMore, "wheelOfferTitle2"},
    {&WheelOfferConfig::heartMost, "wheelOfferTitle2"},
}};

const Offer& OfferOf(WheelType type) {
    return offers.at(static_cast<size_t>(type));
}

int ProductOf(WheelType type) {
    return products::WheelPacks.at(static_cast<size_t>(type));
}

WheelType TypeOf(int product) {
    const auto& packs = products::WheelPacks;
    return static_cast<WheelType>(std::find(packs.begin(), packs.end(), product) - packs.begin());
}

/// A row with too few amounts cannot fill the wheel, and gives way to the usual one.
ConfigFields DataOf(const engine::Prefs& prefs, const Offer& offer) {
    const ConfigFields stored(WheelOfferConfig::Read(prefs).*offer.field);
    return stored.Size() > offerWheel.slots ? stored : ConfigFields(offer.usualData);
}

}  // namespace

WheelOfferManager::WheelOfferManager(slotManager& hub)
    : Manager(hub, "WheelOfferManager"), wheel(*this, wheelOfferPanel, "wheel", offerWheel) {
    Get<StoreManager>().AddSeller(SellerKey, [this](const Purchase& purchase) { TakePayment(purchase); });
    Get<StoreManager>().OnChanged([this] { SetupPrice(); });
}

void WheelOfferManager::OnStart() {
    for (const int product : products::WheelPacks) {
        const std::string price = DataOf(Prefs(), OfferOf(TypeOf(product))).Text(0);
        Get<StoreManager>().SetTomanPrice(product, TryParse<double>(price).value_or(0));
    }
}

void WheelOfferManager::SetupWheel(const SideLeagueFrame& league) {
    wheelType = league.profile.wheelType;
    Log(" Wheel Offer  Setup , Type : {}", static_cast<int>(wheelType));
    titleText.Set(Text(OfferOf(wheelType).titleTag));
    currencyIcon.Set(league.profile.look.currencyIcon);
    prizeText.Set("");
    SetupPrice();
    const std::vector<int> counts = CountList(wheelType);
    for (size_t slot = 0; RewardView & item : wheel.items) {
        item.icon.Set(currencyIcon.Name());
        item.text.Set(MireUtility::DigitNumber(counts.at(slot++)));
    }
    wheelOfferPanel.Show();
}

std::vector<int> WheelOfferManager::CountList(WheelType type) const {
    return DataOf(Prefs(), OfferOf(type)).Ints(1);
}

void WheelOfferManager::SetupPrice() {
    wheelButton.SetText(Get<StoreManager>().PriceText(ProductOf(wheelType)));
}

void WheelOfferManager::BuyOffer() {
    Get<StoreManager>().PurchaseProduct({.index = ProductOf(wheelType), .seller = SellerKey});
}

void WheelOfferManager::TakePayment(const Purchase& purchase) {
    // A payment may come late, so it is the product that says whose it is.
    const WheelType type = TypeOf(purchase.order.index);
    SideLeagueFrame* league = Get<SideLeagues>().PlayingWith(type);
    // Play currency lives only in an open game. Without one, the player gets the money back as credit.
    if (!league) return Get<PurchaseGrants>().RefundAsCredit(purchase);

    // The turn is decided, and its currency counts, in the save write of the grant: the wheel then shows it. The
    // ledger keeps the purchase until then, for a game that dies with the run.
    const WheelStop stop = wheel.Draw();
    const int itemCount = CountList(type).at(static_cast<size_t>(stop.slot));
    Log(" Wheel Offer n; {}", stop.steps);
    Get<PurchaseFlow>().Showing(purchase);
    const int64_t total = league->PurchaseSuccess(itemCount);
    paidTurns.push_back({purchase, league, league->GameNumber(), stop, itemCount, total});
    if (!turning.Running()) turning = Start(TurnAll());
}

// The close stays: what the turn wins is the player's already, and a closed wheel still shows it on the league's own
// banner, so that the player is never held on a panel.
engine::Task<> WheelOfferManager::TurnAll() {
    wheelButton.SetEnabled(false);
    while (!paidTurns.empty()) {
        const PaidTurn turn = paidTurns.front();
        paidTurns.pop_front();
        co_await RotateIndicator(turn);
    }
    wheelButton.SetEnabled(true);
}

engine::Task<> WheelOfferManager::RotateIndicator(PaidTurn turn) {
    SideLeagueFrame& league = *turn.league;
    // A game that closed under the turn, before the player could use what it won, gives the price back.
    const auto open = [&] { return league.Playing() && league.GameNumber() == turn.game; };
    if (!open()) {
        Get<PurchaseFlow>().Refund(turn.purchase.id);
        co_return;
    }
    SetupWheel(league);
    co_await wheel.Rotate(turn.stop);
    Log(" Wheel Offer  Indicator rot end , Reward : {}", turn.itemCount);
    co_await engine::RealTime(restTime);
    if (!open()) {
        Get<PurchaseFlow>().Refund(turn.purchase.id);
        co_return;
    }

    // The wheel covers the league's own banner.
    prizeText.Set(MireUtility::DigitNumber(turn.total));
    league.ShowPurchase(turn.total);
    co_await engine::RealTime(grantTime);
    wheelOfferPanel.Hide();
    Get<PurchaseFlow>().Shown(turn.purchase.id);
    Analytics().DesignEvent("SideLeague_Purchase");
}

}  // namespace game
