/*
 * Holds the token balance, shows it on a pill, and sells token packs in an offer that opens when
 * the player is short. Additions and spending go through TokenAdd and TokenReduce, which redraw
 * the count and report the change. The packs are set up at the start and again whenever the store
 * changes, from configured counts and prices with the catalogue as the fallback.
 */
#include "game/store/wallets/token_wallet.h"

#include "game/core/config/store_config.h"
#include "game/hooks/destinations.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/rewards.h"

namespace game {
namespace {

// Ties a paid order to the handler added in the constructor, so the orders built in SetupTokenPack
// must carry the same key.
constexpr auto SellerKey = "tokens";

}  // namespace

TokenWallet::TokenWallet(slotManager& hub)
    : Manager(hub, "TokenWallet"), pill(*this, "pill", "store/TokenPill", Get<MainPages>().secondBar, 20) {
    Get<Rewards>().SetGranter(RewardKind::Token,
                              [this](const Reward& reward) { TokenAdd(Saturate<int>(reward.amount)); });
    // Adds no tokens itself: they are the goods of the order, and counting them here too would pay
    // twice.
    Get<StoreManager>().AddSeller(SellerKey, [this](const Purchase& purchase) {
        CountPack(purchase);
        multiOfferToken.Hide();
    });
    Get<StoreManager>().OnChanged([this] { SetupTokenPack(); });
    pillButton.onClick = [this] {
        // The token wheel is tried first, and the offer opens only if GoTo could not lead there.
        if (Get<MainPages>().Free() && !GoTo(hooks::Destination::TokenWheel)) ShowOffer();
    };
    pill.Show();
}

void TokenWallet::OnStart() {
    // A negative count in the save is raised to 0 before anything shows it.
    Save().TokenWheel = std::max(Count(), 0);
    ShowCount();
    SetupTokenPack();
}

// A balance equal to the price is enough: 5 tokens pay a price of 5 and leave 0, while a price of
// 6 opens the offer and takes nothing.
bool TokenWallet::SpendOrOffer(int price) {
    if (Count() < price) {
        ShowOffer();
        return false;
    }
    TokenReduce(price);
    return true;
}

void TokenWallet::ShowOffer() {
    multiOfferToken.BringToFront();
}

// The save takes the whole gain at once, but the label leaves out what HideGain holds back. With
// 10 tokens, 4 hidden and 4 added, 14 are saved and 10 shown until that scope ends.
void TokenWallet::TokenAdd(int value) {
    const int before = Count();
    Increase(Save().TokenWheel, value);
    Log(" Token : {} + {} = {}", before, value, Count());
    ShowCount();
    Analytics().SupabaseEvent("funnel_TokenAdd", value);
}

void TokenWallet::TokenReduce(int value) {
    // Subtracting a negative value would add tokens.
    if (value < 0) return;
    const int before = Count();
    Increase(Save().TokenWheel, -value);
    Log(" Token : {} - {} = {}", before, value, Count());
    ShowCount();
    AddMissionScore(MissionType::TokenUse, value);
    // Not before the caller has marked what the tokens bought.
    After(0s, [this] { slManager.FuncSaveForce(); });
}

void TokenWallet::CountPack(const Purchase& purchase) {
    Increase(Save().BuyCountToken);
    // The total is kept in whole units: a price of 14.99 adds 14.
    Increase(Save().BuyValueToken, Truncate(purchase.price));
}

void TokenWallet::SetupTokenPack() {
    auto& store = Get<StoreManager>();
    const TokenConfig config = TokenConfig::Read(Prefs());
    const std::string abroad = Localize().IsPersian() ? "" : config.packsUsd;
    // Four counts, and then their prices.
    const auto list = MireUtility::StrToLongList(abroad.empty() ? config.packs : abroad);
    constexpr size_t packs = products::TokenPacks.size();
    tokenPacks.Resize(packs);
    for (size_t pack = 0; pack < packs; ++pack) {
        const int index = products::TokenPacks[pack];
        const int64_t count = pack < list.size() ? list[pack] : store.At(index).token;
        if (packs + pack < list.size()) store.SetTomanPrice(index, static_cast<double>(list[packs + pack]));
        // Built by hand instead of by OrderOf, so that the configured count is what is sold, and
        // the tile's text names the same number.
        tokenPacks[static_cast<int>(pack)].Sell(store, {index, {{RewardKind::Token, count}}, SellerKey},
                                                MireUtility::DigitNumber(count));
    }
}

}  // namespace game
