/*
 * Adds the store, the members of a purchase, the shop with its offers, and the wallets. The shop
 * is the one destination here, and its gate asks the shop itself for a refusal.
 */
#include "app/host/rooms.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/purchase/gift_box.h"
#include "game/store/purchase/purchase_flow.h"
#include "game/store/purchase/purchase_grants.h"
#include "game/store/purchase/purchase_record.h"
#include "game/store/purchase/store_channel_link.h"
#include "game/store/shop/charge_packs.h"
#include "game/store/shop/day_offers.h"
#include "game/store/shop/optional_offer.h"
#include "game/store/shop/shop.h"
#include "game/store/wallets/charge_manager.h"
#include "game/store/wallets/token_wallet.h"
#include "game/store/wallets/wallet_manager.h"

namespace app {

using namespace game;

void AddStore(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<StoreManager>();
    hub.Add<StoreChannelLink>();
    hub.Add<PurchaseGrants>();
    hub.Add<PurchaseRecord>();
    hub.Add<PurchaseFlow>();
    hub.Add<GiftBox>();

    auto& shop = hub.Add<Shop>();
    // MainPages is fetched during assembly, not inside the callback, so AddSlotMachine, which adds
    // it, has to run before this.
    auto& pages = scene.Get<MainPages>();
    // The page is read when the shop is opened: from the village it opens at the coins, and from
    // another page at the top.
    destinations.Fill(Destination::Shop,
                      [&] { shop.ShopOpen(pages.Current() == Page::Village ? ShopSection::Coins : ShopSection::Top); });
    destinations.Gate(Destination::Shop, [&] { return shop.Refusal(); });
    hub.Add<DayOffers>();
    hub.Add<ChargePacks>();
    hub.Add<OptionalOffer>();

    hub.Add<ChargeManager>();
    hub.Add<TokenWallet>();
    hub.Add<WalletManager>();
}

}  // namespace app
