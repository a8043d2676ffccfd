#include "game/social/teams/gifts/gift_courier.h"

#include "game/core/backend/backend_client.h"
#include "game/core/save/save_data_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/rewards.h"
#include "game/slot/server_clock.h"
#include "game/social/teams/chat/team_donations.h"
#include "game/social/teams/gifts/gift_inbox.h"
#include "game/social/teams/gifts/team_gifts.h"
#include "game/social/teams/party_server.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

constexpr auto pendingKey = "pGiftErrands-";
constexpr auto firstPause = 1s;
constexpr auto retryPause = 10s;

}  // namespace

void GiftCourier::Dispatch(GiftErrand errand) {
    errand.key = fmt::format("{} #{}", Get<ServerClock>().Estimate().ToIso(), ++dispatched);
    std::vector<GiftErrand> pending = Pending();
    pending.push_back(errand);
    Store(pending);
    Start(RunWatched(std::move(errand)));
}

void GiftCourier::Resume() {
    for (GiftErrand& errand : Pending()) Start(KeepTrying(std::move(errand)));
}

engine::Task<> GiftCourier::RunWatched(GiftErrand errand) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    if (co_await Try(errand)) co_return;
    co_await engine::RealTime(firstPause);
    if (co_await Try(errand)) co_return;
    MessageSet(Text("giftOnItsWay"));
    Start(KeepTrying(std::move(errand)));
}

engine::Task<> GiftCourier::KeepTrying(GiftErrand errand) {
    for (bool over = false; !over; over = co_await Try(errand)) co_await engine::RealTime(retryPause);
}

engine::Task<bool> GiftCourier::Try(GiftErrand errand) {
    bool agreed = false;
    try {
        agreed = co_await Ask(errand);
    } catch (const BackendError& error) {
        Log("❌ Error sending gift: {}", error.what());
        // Only the function itself knows whether an earlier try got through.
        if (error.kind != BackendError::Kind::Function || IsExpiredToken(error)) co_return false;
    }
    Settle(errand, agreed);
    co_return true;
}

engine::Task<bool> GiftCourier::Ask(GiftErrand errand) {
    auto& server = Get<PartyServer>();
    if (errand.kind == GiftErrand::Kind::Take) co_return co_await server.DonateConsume(errand);
    if (errand.kind == GiftErrand::Kind::TakeBack) co_return co_await server.DonateConsumeRejected(errand);
    if (errand.kind == GiftErrand::Kind::Donate) {
        const RpcResponse response = co_await server.Reply(errand);
        if (!response.Succeeded()) {
            Log("❌ RPC Error {}: {}", response.error_code, response.message);
            co_return false;
        }
    }
    co_await server.SendGift(errand);
    co_return true;
}

void GiftCourier::Settle(const GiftErrand& errand, bool agreed) {
    std::vector<GiftErrand> pending = Pending();
    if (std::erase(pending, errand) == 0) return;
    if (agreed != errand.Outgoing()) {
        if (errand.goods.kind == RewardKind::Charge) {
            Get<ChargeManager>().AddTomans(errand.goods.amount);
        } else {
            Get<Rewards>().Grant(errand.goods);
        }
    }
    Store(pending);

    switch (errand.kind) {
        case GiftErrand::Kind::SendPurchase: return Get<TeamGifts>().Sent(errand, agreed);
        case GiftErrand::Kind::Donate: return Get<TeamDonations>().Sent(errand, agreed);
        case GiftErrand::Kind::Take:
        case GiftErrand::Kind::TakeBack: return Get<GiftInbox>().Taken(errand, agreed);
    }
}

std::vector<GiftErrand> GiftCourier::Pending() const {
    return FromJson<std::vector<GiftErrand>>(Prefs().GetString(pendingKey + Save().uId, "[]"));
}

// The balances reach the disk together with the list that accounts for them.
void GiftCourier::Store(const std::vector<GiftErrand>& pending) {
    Prefs().SetString(pendingKey + Save().uId, ToJson(pending));
    Get<SaveDataManager>().SaveDataNew();
    Prefs().Save();
    slManager.FuncSaveForce();
}

}  // namespace game
