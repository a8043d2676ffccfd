#include "game/events/marathon/marathon_sales.h"

#include "game/core/backend/backend_client.h"
#include "game/events/marathon/marathon_panel.h"
#include "game/slot/server_clock.h"
#include "game/startup/accounts/save_extra_manager.h"
#include "game/startup/config_save_data.h"
#include "game/store/purchase/purchase_flow.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/token_wallet.h"

namespace game {
namespace {

constexpr auto Seller = "marathonPack";
constexpr auto CountLetter = "marathonPack";
/// The server knows the payments of the operator's edits by the edit's revision.
constexpr auto OperatorChannel = "operator";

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
    // A pack that another save was paid for and that this one books from the ledger: that save sent its count, and the
    // count's answer gives the minutes here once.
    if (purchase.handedOver) return Log("Marathon pack from the ledger : {}", purchase.productId);
    Record(FromJson<MarathonPurchase>(purchase.order.payload), purchase.productId, purchase.price, purchase.receipt);
}

void MarathonSales::OnPurchaseSuccess(std::string productId, double price, int pack) {
    const StoreReceipt receipt{.channel = OperatorChannel,
                               .player = Client().UserId(),
                               .product = productId,
                               .order = std::to_string(Get<SaveExtraManager>().Applying())};
    Record(Promise(pack), std::move(productId), price, receipt);
}

void MarathonSales::Record(MarathonPurchase row, std::string productId, double price, const StoreReceipt& receipt) {
    const MainSaveData& save = Save();
    row.PackageName = std::move(productId);
    row.BuyerName = save.VillageName;
    row.PackagePrice = RoundHalfEven<int>(price);
    row.UserInfo = {{"avatarIndex", save.AvatarIndex}, {"vipLevel", save.UserVipType}};
    row.ExtraDetails = {{"dayOfMarathon", std::abs((Now() - Config().marathonStartTime).Days()) + 1},
                        {"dayToEnd", std::abs((marathon.timeEnd() - Now()).Days())}};

    Send(row, receipt);
}

void MarathonSales::Send(const MarathonPurchase& row, const std::optional<StoreReceipt>& receipt) {
    Json body{{"p_user_id", Client().UserId()}, {"p_purchase", row}};
    if (receipt) body.Set("p_receipt", *receipt);
    // One lane keeps the packs in the order in which they were bought, as the time bonus follows their count.
    slManager.game.Outbox().Post(CountLetter, "marathon", "/function/marathon_add_purchase", body,
                                 {{"package", row.PackageName}});
}

engine::Task<> MarathonSales::ReadCounts() {
    // The events that count a pack start with the clock; until then the counts wait in the outbox.
    co_await Get<ServerClock>().FirstReading();
    // Packs that an older version of the game kept in the ledger join the outbox.
    PurchaseLedger ledger = Get<PurchaseFlow>().Ledger();
    if (!ledger.unreported.empty()) {
        const auto left = Json(ledger.unreported).As<std::vector<MarathonPurchase>>();
        ledger.unreported.clear();
        SavedPurchases.Put(Save(), ledger);
        // They were paid before payments carried receipts, and the server counts them only if it knew them then.
        for (const MarathonPurchase& row : left) Send(row, std::nullopt);
    }
    // The minutes that the answer gives go to the missions of the save, which another device may have to be handed.
    counts = slManager.game.Outbox().Read(
        CountLetter, [this](const Outbox::Letter& letter, const Outbox::Answer& answer) { Counted(letter, answer); });
}

/// No minutes: the pack reached the server after the end.
void MarathonSales::Counted(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("Marathon Purchase Data Error : {}", answer.refusal->what());
    const auto minutes = FromJson<std::optional<int>>(answer.body);
    Log("Marathon Purchase Data Set : {}", letter.Note["package"].As<std::string>());
    marathon.RefreshMarathonDataNow();
    if (!minutes) return MessageSet(Text("marathonTooLate"));
    AddTask(TaskItemType::Marathon);
    AddMissionScore(MissionType::Marathon, *minutes);
    Start(ShowMinutes(*minutes));
}

engine::Task<> MarathonSales::ShowMinutes(int minutes) {
    constexpr auto afterCount = 1.8s;
    co_await engine::RealTime(afterCount);
    Get<MarathonPanel>().ShowMinutes(minutes);
}

}  // namespace game
