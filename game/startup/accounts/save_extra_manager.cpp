#include "game/startup/accounts/save_extra_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/scrambled_files.h"
#include "game/core/texts.h"
#include "game/hooks/event_edits.h"
#include "game/slot/account/ban_guard.h"
#include "game/slot/account/profile.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/wallet/wallets.h"
#include "game/startup/accounts/device_lock.h"
#include "game/startup/config_save_data.h"
#include "game/store/cards/card_manager.h"
#include "game/store/festivals/accelerator_manager.h"
#include "game/store/purchase/purchase_record.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/charge_manager.h"
#include "game/store/wallets/token_wallet.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/village_manager.h"

namespace game {

/// The row in which the operator leaves an edit for one player.
struct SaveDataExtra {
    enum class Kind { None = 0, Add = 1, Set = 5, NewMail = 9 };

    static constexpr std::string_view Table = "SaveDataExtra";
    RECORD(SaveDataExtra,
        Column(std::string, UserId, "userid"),
        Column(std::optional<Kind>, State, "state"),
        Column(int, Debuger, "debuger"),
        Column(std::string, Message, "message"),
        Column(std::string, Data1, "data1"),
        Column(std::string, Data2, "data2"),
        Column(std::string, Data4, "data4"),
        Generated(int64_t, Revision, "revision"))
};

namespace {

using hooks::EventEdit;

constexpr auto ReadDelay = 9.5s;
constexpr auto ResetDelay = 0.5s;
constexpr int ResetTries = 6;
/// Holds the revision of the last edit that was applied, in case its acknowledgement never arrives. Unlike the
/// stored settings it outlasts a log-out.
constexpr std::string_view AppliedFile = "edit.dat";

std::optional<EventEdit> EventOf(EditCall call) {
    switch (call) {
        case EditCall::MarathonPack: return EventEdit::MarathonPack;
        case EditCall::WayScore: return EventEdit::WayScore;
        case EditCall::TaskSlider: return EventEdit::TaskSlider;
        case EditCall::TaskCancel: return EventEdit::TaskCancel;
        default: return std::nullopt;
    }
}

}  // namespace

engine::Task<> SaveExtraManager::RowGet() {
    co_await engine::RealTime(ReadDelay);
    try {
        const auto row = co_await Client().From<SaveDataExtra>().Eq(&SaveDataExtra::UserId, Client().UserId()).Single();
        // A device that saves no more would lose the edit.
        if (Get<DeviceLock>().Stopped()) co_return;
        if (!row || ExtraProcess(*row)) co_await RowUpdate(row ? row->Revision : 0);
    } catch (const std::exception& error) {
        Log(" Get Save Data Extra Row Error : {}", error.what());
    }
}

bool SaveExtraManager::ExtraProcess(const SaveDataExtra& row) {
    if (!row.State) return false;
    if (slManager.game.Files().LoadEncryptedFromFile(AppliedFile) == std::to_string(row.Revision)) return true;
    switch (*row.State) {
        case SaveDataExtra::Kind::None: return true;
        case SaveDataExtra::Kind::Add: ExportData(row); return true;
        case SaveDataExtra::Kind::Set: ExportData2(row); return true;
        case SaveDataExtra::Kind::NewMail: ChangeMail(row); return true;
    }
    return false;
}

void SaveExtraManager::ExportData(const SaveDataExtra& row) {
    SaveEdit edit = AddingEdit(Save(), row.Data1);
    edit.save.Debugger = row.Debuger;
    Commit(edit, row.Revision);
    ShowResult(row.Message, "editSuccess1");
}

void SaveExtraManager::ExportData2(const SaveDataExtra& row) {
    Commit(SettingEdit(Save(), row.Data2), row.Revision);
    ShowResult(row.Message, "extra5");
}

void SaveExtraManager::ChangeMail(const SaveDataExtra& row) {
    SaveEdit edit{Save(), {}};
    edit.save.mail = row.Data4;
    Commit(edit, row.Revision);
    Get<Profile>().PropertySet();
    MessageSet(Text("editNewMail"));
}

engine::Task<> SaveExtraManager::RowUpdate(int64_t revision) {
    for (int attempt = 0; attempt < ResetTries; ++attempt) {
        co_await engine::RealTime(ResetDelay);
        try {
            const Json reset{
                {"p_userid", Client().UserId()}, {"p_username", Save().VillageName}, {"p_revision", revision}};
            co_await Client().Rpc("reset_save_data_extra", reset);
            co_return;
        } catch (const std::exception& error) {
            Log(" Update Save Data Extra Row Error : {}", error.what());
        }
    }
}

void SaveExtraManager::Check(const SaveEdit::Call& call) const {
    if (const auto event = EventOf(call.what); event && !Get<hooks::EventEdits>().contains(*event)) {
        throw std::invalid_argument("the edit is for an event that is off");
    }
    if (call.what == EditCall::MarathonPack && call.value > std::ssize(Config().marathonPackageTimeRewardsList)) {
        throw std::invalid_argument("the marathon has no such pack");
    }
}

void SaveExtraManager::Commit(const SaveEdit& edit, int64_t revision) {
    for (const SaveEdit::Call& call : edit.calls) Check(call);
    slManager.game.Files().Write(AppliedFile, std::to_string(revision));
    Save() = edit.save;
    applying = revision;
    const engine::ScopeExit applied([this] { applying = 0; });
    for (const auto& listener : listeners) runtime.stage.Call([&] { listener(edit, false); });
    // A feature that fails does not keep the rest of the edit from the player.
    for (const SaveEdit::Call& call : edit.calls) runtime.stage.Call([&] { Make(call); });
    for (const auto& listener : listeners) runtime.stage.Call([&] { listener(edit, true); });
    slManager.FuncSaveForce();
}

void SaveExtraManager::Make(const SaveEdit::Call& call) {
    const int value = Saturate<int>(call.value);
    switch (call.what) {
        case EditCall::Coins: return slManager.PA(call.value);
        case EditCall::Elixir: return slManager.WA(call.value);
        case EditCall::PetXp: return Get<PetManager>().XpAdd(call.value);
        case EditCall::PetFood: return Get<PetManager>().FoodAdd(value);
        case EditCall::Tokens: return Get<TokenWallet>().TokenAdd(value);
        case EditCall::Charge: return Get<ChargeManager>().ChA(value);
        case EditCall::Accelerator: return Get<AcceleratorManager>().SetAccelerator(value);
        case EditCall::ShowCards: return Get<CardManager>().SetupCardSets();
        case EditCall::ShowBan: return Get<BanGuard>().Refresh();
        case EditCall::ShowVillage: Get<Wallets>().Refresh(); return Get<villageManager>().SetupVillage();
        case EditCall::ShowLevel: Get<VipManager>().Refresh(); return Get<Profile>().PropertySet();
        case EditCall::DirectCharge:
            Get<ChargeManager>().ChA(value);
            BookDirectPayment("DirectCharge", value, "USD", "Direct");
            Increase(Save().BuyCount);
            return Increase(Save().BuyPrices, value);
        case EditCall::MarathonPack: {
            const auto& store = Get<StoreManager>();
            const int product = products::MarathonPacks + value - 1;
            Get<hooks::EventEdits>().at(EventEdit::MarathonPack)(value - 1);
            return BookDirectPayment(store.At(product).productId, store.Price(product), store.CurrencyDisplaySet(),
                                     "DirectM");
        }
        case EditCall::WayScore:
        case EditCall::TaskSlider:
        case EditCall::TaskCancel: return Get<hooks::EventEdits>().at(*EventOf(call.what))(value);
    }
}

void SaveExtraManager::BookDirectPayment(const std::string& productId, double price, const std::string& currency,
                                         const char* item) {
    auto& record = Get<PurchaseRecord>();
    record.SetPurchaseBucket(productId, price, PaymentRoute::StoreChannel, 1);
    Analytics().Report(Analytics::Service::Design, "business",
                       {{"currency", currency},
                        {"amount", std::to_string(RoundHalfEven<int64_t>(price * 100))},
                        {"itemType", item},
                        {"itemId", item},
                        {"cart", "shop"}});
    record.CallWalletCaller(RoundHalfEven<int64_t>(price));
}

void SaveExtraManager::ShowResult(const std::string& message, std::string_view fallbackTag) {
    resultMessageText.Set(IsBlank(message) ? Text(fallbackTag) : Replace(TrimEnd(message), "*", "\n"));
    resultMessagePanel.Show();
}

}  // namespace game
