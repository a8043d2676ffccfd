#include "game/startup/accounts/purchase_handover.h"

#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/scrambled_files.h"
#include "game/startup/accounts/device_lock.h"
#include "game/store/purchase/purchase_flow.h"

namespace game {
namespace {

constexpr auto CheckPause = 60s;
/// Where an earlier version kept a batch until the server had it.
constexpr std::string_view KeptFile = "handover.dat";
constexpr std::string_view HandOverLetter = "handOver";
constexpr std::string_view SettleLetter = "handOverSettle";

/// What one device could not save when it lost its account: paid goods, and the letters whose answers pay into the
/// save.
struct HandedOver {
    RECORD(HandedOver,
        Field(std::string, user),
        Field(std::string, batch),
        Field(std::vector<Purchase>, purchases),
        Field(std::vector<Outbox::Letter>, letters))
};

struct OfferedBatch {
    RECORD(OfferedBatch,
        Column(std::string, batch, "batch"),
        Column(std::vector<Purchase>, purchases, "purchases"),
        Column(std::vector<Outbox::Letter>, letters, "letters"))
};

Json Parameters(const HandedOver& kept) {
    return {{"p_user_id", kept.user},
            {"p_batch", kept.batch},
            {"p_purchases", kept.purchases},
            {"p_letters", kept.letters}};
}

}  // namespace

PurchaseHandover::PurchaseHandover(slotManager& hub)
    : Manager(hub, "PurchaseHandover"),
      handedOver(hub.game.Outbox().Read(std::string(HandOverLetter),
                                        [this](const Outbox::Letter& letter, const Outbox::Answer& answer) {
                                            if (!answer.Ok())
                                                return Log("[Handover] The batch could not be sent: {}",
                                                           answer.refusal->what());
                                            Log("[Handover] Sent batch {}", letter.Note["batch"].As<std::string>());
                                        })),
      settled(hub.game.Outbox().Read(
          std::string(SettleLetter), [this](const Outbox::Letter& letter, const Outbox::Answer& answer) {
              if (!answer.Ok()) {
                  return Log("[Handover] A batch could not be let go: {}", answer.refusal->what());
              }
              Get<PurchaseFlow>().Settled({letter.Note["batch"].As<std::string>()});
          })) {}

void PurchaseHandover::HandOver() {
    std::vector<Purchase> purchases = Get<PurchaseFlow>().Ledger().Unsaved(Save().SaveUploadsStored);
    // What the server granted, or may have, and the account's save may lack.
    std::vector<Outbox::Letter> letters = slManager.game.Outbox().LostWithSave();
    if (purchases.empty() && letters.empty()) return;
    // A device reaches a newer revision each time that it plays the account again, so the name is never reused.
    const HandedOver kept{Save().uId, fmt::format("{}-{}", slManager.game.Device().GetDeviceId(), Save().SaveRevision),
                          std::move(purchases), std::move(letters)};
    Log("[Handover] {} purchases and {} letters in batch {}", kept.purchases.size(), kept.letters.size(), kept.batch);
    // A record: it goes from the file that outlasts the given-up save, also after a kill, until the server has it.
    slManager.game.Outbox().Post(std::string(HandOverLetter), std::string(HandOverLetter),
                                 "/function/hand_over_purchases", Parameters(kept), {{"batch", kept.batch}});
}

engine::Task<> PurchaseHandover::Exchange() {
    SendKept();
    for (;;) {
        if (!Get<DeviceLock>().Stopped()) co_await TakeHandedOver();
        co_await engine::RealTime(CheckPause);
    }
}

void PurchaseHandover::SendKept() {
    try {
        const std::optional<std::string> text = slManager.game.Files().Read(KeptFile);
        if (!text) return;
        const auto kept = FromJson<HandedOver>(*text);
        // It can only go to the account that it belongs to.
        if (kept.user != Client().UserId()) return;
        slManager.game.Outbox().Post(std::string(HandOverLetter), std::string(HandOverLetter),
                                     "/function/hand_over_purchases", Parameters(kept), {{"batch", kept.batch}});
        slManager.game.Files().Delete(KeptFile);
    } catch (const std::exception& error) {
        Log("[Handover] The kept batch could not be read: {}", error.what());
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
            // The letters join the outbox first: taking them in again finds them there, while the batch is known
            // once its purchases are in.
            if (!flow.Ledger().Took(batch.batch)) slManager.game.Outbox().Adopt(batch.letters);
            flow.Adopt(batch.batch, batch.purchases);
            names.push_back(batch.batch);
        }
        // A batch is let go only once a save that the server keeps has taken it in.
        const std::vector<std::string> settleable = flow.Ledger().Settleable(names, Save().SaveUploadsStored);
        for (const std::string& batch : settleable) Settle(batch);
    } catch (const std::exception& error) {
        Log("[Handover] Handed over purchases could not be taken: {}", error.what());
    }
}

void PurchaseHandover::Settle(const std::string& batch) {
    const auto waiting = slManager.game.Outbox().Waiting();
    const bool posted = std::ranges::any_of(waiting, [&](const Outbox::Letter& letter) {
        return letter.Kind == SettleLetter && letter.Note["batch"] == Json(batch);
    });
    if (posted) return;
    slManager.game.Outbox().Post(std::string(SettleLetter), std::string(SettleLetter),
                                 "/function/settle_handed_over_purchases",
                                 {{"p_user_id", Client().UserId()}, {"p_batch", batch}}, {{"batch", batch}});
}

}  // namespace game
