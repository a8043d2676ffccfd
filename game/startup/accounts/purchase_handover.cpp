#include "game/startup/accounts/purchase_handover.h"

#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/scrambled_files.h"
#include "game/startup/accounts/device_lock.h"
#include "game/store/purchase/purchase_flow.h"

namespace game {
namespace {

constexpr auto CheckPause = 60s;
/// Outlasts the save, which the lock deletes, until the server has the batch.
constexpr std::string_view KeptFile = "handover.dat";

/// What one device could not save when it lost its account.
struct HandedOver {
    RECORD(HandedOver,
        Field(std::string, user),
        Field(std::string, batch),
        Field(std::vector<Purchase>, purchases))
};

struct OfferedBatch {
    RECORD(OfferedBatch,
        Column(std::string, batch, "batch"),
        Column(std::vector<Purchase>, purchases, "purchases"))
};

}  // namespace

void PurchaseHandover::HandOver() {
    std::vector<Purchase> purchases = Get<PurchaseFlow>().Ledger().Unsaved(Save().SaveUploadsStored);
    if (purchases.empty()) return;
    // A device reaches a newer revision each time that it plays the account again, so the name is never reused.
    const HandedOver kept{Save().uId, fmt::format("{}-{}", slManager.game.Device().GetDeviceId(), Save().SaveRevision),
                          std::move(purchases)};
    Log("[Handover] {} purchases in batch {}", kept.purchases.size(), kept.batch);
    try {
        slManager.game.Files().Write(KeptFile, ToJson(kept));
    } catch (const std::exception& error) {
        Log("[Handover] The batch could not be kept: {}", error.what());
    }
    Start(SendKept());
}

engine::Task<> PurchaseHandover::Exchange() {
    for (;;) {
        co_await SendKept();
        if (!Get<DeviceLock>().Stopped()) co_await TakeHandedOver();
        co_await engine::RealTime(CheckPause);
    }
}

engine::Task<> PurchaseHandover::SendKept() {
    try {
        const std::optional<std::string> text = slManager.game.Files().Read(KeptFile);
        if (!text) co_return;
        const auto kept = FromJson<HandedOver>(*text);
        // It can only go to the account that it belongs to.
        if (kept.user != Client().UserId()) co_return;
        co_await Client().Rpc("hand_over_purchases",
                              {{"p_user_id", kept.user}, {"p_batch", kept.batch}, {"p_purchases", kept.purchases}});
        slManager.game.Files().Delete(KeptFile);
        Log("[Handover] Sent batch {}", kept.batch);
    } catch (const std::exception& error) {
        Log("[Handover] The batch could not be sent: {}", error.what());
    }
}

engine::Task<> PurchaseHandover::TakeHandedOver() {
    try {
        const auto offered = co_await Client().Rpc<std::vector<OfferedBatch>>("get_handed_over_purchases",
                                                                              {{"p_user_id", Client().UserId()}});
        if (offered.empty() || Get<DeviceLock>().Stopped()) co_return;
        auto& flow = Get<PurchaseFlow>();
        std::vector<std::string> names;
        for (const OfferedBatch& batch : offered) {
            flow.Adopt(batch.batch, batch.purchases);
            names.push_back(batch.batch);
        }
        // A batch is let go only once a save that the server keeps has taken it in.
        const std::vector<std::string> settleable = flow.Ledger().Settleable(names, Save().SaveUploadsStored);
        for (const std::string& batch : settleable) {
            co_await Client().Rpc("settle_handed_over_purchases",
                                  {{"p_user_id", Client().UserId()}, {"p_batch", batch}});
        }
        flow.Settled(settleable);
    } catch (const std::exception& error) {
        Log("[Handover] Handed over purchases could not be taken: {}", error.what());
    }
}

}  // namespace game
