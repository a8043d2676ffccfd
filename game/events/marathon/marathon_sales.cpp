#include "game/events/marathon/marathon_sales.h"

#include "game/core/backend/backend_client.h"
#include "game/events/marathon/marathon_panel.h"
#include "game/slot/server_clock.h"
#include "game/startup/config_save_data.h"
#include "game/store/purchase/purchase_flow.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/token_wallet.h"

namespace game {
namespace {

constexpr auto Seller = "marathonPack";
constexpr auto RetryPause = 10s;

}  // namespace

MarathonSales::MarathonSales(slotManager& hub) : Manager(hub, "MarathonSales"), marathon(Get<MarathonManager>()) {
    Get<StoreManager>().AddSeller(Seller, [this](const Purchase& purchase) { Deliver(purchase); });
}

int MarathonSales::MinutesOf(int pack) const {
    return BoostedMinutes(Config().marathonPackageTimeRewardsList.at(static_cast<size_t>(pack)),
                          TokenBoosterValue(Config(), marathon.Totals().purchaseCountMe));
}

MarathonPurchase MarathonSales::Promise(int pack) {
    return {.Reference = fmt::format("{} #{}", Get<ServerClock>().Estimate().ToIso(), ++promised),
            .MarathonId = marathon.Number(),
            .TimeAdded = MinutesOf(pack)};
}

void MarathonSales::Buy(int pack) {
    if (!marathon.Selling()) return MessageSet(Text("marathonClosed"));
    const int tokens = Config().marathonPackageTokensList.at(static_cast<size_t>(pack));
    Get<StoreManager>().PurchaseProduct({.index = products::MarathonPacks + pack,
                                         .goods = {{RewardKind::Token, tokens}},
                                         .seller = Seller,
                                         .payload = ToJson(Promise(pack))});
}

void MarathonSales::Deliver(const Purchase& purchase) {
    Get<TokenWallet>().CountPack(purchase);
    Record(FromJson<MarathonPurchase>(purchase.order.payload), purchase.productId, purchase.price);
}

void MarathonSales::OnPurchaseSuccess(std::string productId, double price, int pack) {
    Record(Promise(pack), std::move(productId), price);
}

void MarathonSales::Record(MarathonPurchase row, std::string productId, double price) {
    const MainSaveData& save = Save();
    row.PackageName = std::move(productId);
    row.BuyerName = save.VillageName;
    row.PackagePrice = RoundHalfEven<int>(price);
    row.UserInfo = {{"avatarIndex", save.AvatarIndex}, {"vipLevel", save.UserVipType}};
    row.ExtraDetails = {{"dayOfMarathon", std::abs((Now() - Config().marathonStartTime).Days()) + 1},
                        {"dayToEnd", std::abs((marathon.timeEnd() - Now()).Days())}};

    std::vector<MarathonPurchase> pending = Pending();
    if (std::ranges::count(pending, row.Reference, &MarathonPurchase::Reference) == 0) pending.push_back(row);
    SetPending(pending);
    SendPending();
}

std::vector<MarathonPurchase> MarathonSales::Pending() const {
    const PurchaseLedger ledger = Get<PurchaseFlow>().Ledger();
    return FromJson<std::vector<MarathonPurchase>>(ToJson(ledger.unreported));
}

void MarathonSales::SetPending(const std::vector<MarathonPurchase>& pending) {
    PurchaseLedger ledger = Get<PurchaseFlow>().Ledger();
    ledger.unreported.assign(pending.begin(), pending.end());
    Save().PendingPurchases = ToJson(ledger);
}

void MarathonSales::SendPending() {
    if (!sending.Running()) sending = Start(Send());
}

engine::Task<> MarathonSales::Send() {
    // The events that count a pack start with the clock.
    co_await Get<ServerClock>().FirstReading();
    while (!Pending().empty()) {
        try {
            const Json parameters{{"p_user_id", Client().UserId()}, {"p_purchase", Pending().front()}};
            Counted(co_await Client().Rpc<std::optional<int>>("marathon_add_purchase", parameters));
            continue;
        } catch (const BackendError& error) {
            Log("Marathon Purchase Data Error : {}", error.what());
        }
        co_await engine::RealTime(RetryPause);
    }
}

/// No minutes: the pack reached the server after the end.
void MarathonSales::Counted(std::optional<int> minutes) {
    std::vector<MarathonPurchase> pending = Pending();
    if (pending.empty()) return;
    Log("Marathon Purchase Data Set : {}", pending.front().PackageName);
    pending.erase(pending.begin());
    SetPending(pending);

    marathon.RefreshMarathonDataNow();
    if (!minutes) return MessageSet(Text("marathonTooLate"));
    AddTask(TaskItemType::Marathon);
    AddMissionScore(MissionType::Marathon, *minutes);
    Get<MarathonPanel>().ShowMinutes(*minutes);
}

}  // namespace game
