#include "game/startup/accounts/save_extra_manager.h"

#include <algorithm>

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
/// Names the reader of a row's acknowledgement.
constexpr std::string_view AcknowledgeLetter = "save_edit";
/// The acknowledgement of a row that this save has nothing to take from: it changes nothing in any save, so a save that
/// did not post it passes its entry over. It goes in the edits' lane, so that it never passes an edit's.
constexpr std::string_view ClearLetter = "save_edit_clear";
/// Enough for the edits of a long while: another save's edit comes from the ledger soon after it was applied.
constexpr size_t KeptEdits = 32;
/// Held the revision of the last edit that was applied, beside the save, before the save held the revisions of its
/// edits. It is read only for a save written before then: for any other, the save that holds the edit is the record of
/// it, and a file that outlives a lost or spoiled save would pass over an edit that the save taken in its place lacks.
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

/// The edit that a row of this state and payload makes of the save. Throws, with nothing changed, for an unfit payload.
SaveEdit EditOf(const MainSaveData& save, SaveDataExtra::Kind kind, const std::string& data, int debuger) {
    switch (kind) {
        case SaveDataExtra::Kind::Add: {
            SaveEdit edit = AddingEdit(save, data);
            edit.save.Debugger = debuger;
            return edit;
        }
        case SaveDataExtra::Kind::Set: return SettingEdit(save, data);
        case SaveDataExtra::Kind::NewMail: {
            SaveEdit edit{save, {}};
            edit.save.mail = data;
            return edit;
        }
        case SaveDataExtra::Kind::None: break;
    }
    return {save, {}};
}

/// What a device that takes the account over needs to apply the edit.
Json NoteOf(const SaveDataExtra& row, const std::string& data) {
    return {{"revision", row.Revision},
            {"state", static_cast<int>(row.State.value_or(SaveDataExtra::Kind::None))},
            {"data", data},
            {"debuger", row.Debuger}};
}

}  // namespace

SaveExtraManager::SaveExtraManager(slotManager& hub)
    : Manager(hub, "SaveExtraManager"),
      acknowledgements(hub.game.Outbox().Read(
          std::string(AcknowledgeLetter),
          [this](const auto& letter, const auto& answer) { Acknowledged(letter, answer); },
          [this](const Outbox::Letter& letter) { Apply(letter); })),
      clears(hub.game.Outbox().Read(std::string(ClearLetter),
                                    [this](const auto& letter, const auto& answer) { Acknowledged(letter, answer); })) {
}

void SaveExtraManager::Acknowledged(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    // The edit stays in this save: only the row is left as it was, and read again at the next start.
    if (!answer.Ok()) Log(" Update Save Data Extra Row Error : {}", answer.refusal->what());
    Log(" Save Data Extra Row {} acknowledged", letter.Note["revision"].As<int64_t>());
}

engine::Task<> SaveExtraManager::RowGet() {
    co_await engine::RealTime(ReadDelay);
    try {
        const auto row = co_await Client().From<SaveDataExtra>().Eq(&SaveDataExtra::UserId, Client().UserId()).Single();
        // A device that saves no more would lose the edit.
        if (Get<DeviceLock>().Stopped()) co_return;
        if (!row) co_return Acknowledge(0);
        if (ExtraProcess(*row)) Acknowledge(row->Revision);
    } catch (const std::exception& error) {
        Log(" Get Save Data Extra Row Error : {}", error.what());
    }
}

bool SaveExtraManager::ExtraProcess(const SaveDataExtra& row) {
    if (!row.State) return false;
    if (Holds(row.Revision)) return true;
    if (WrittenBeforeRevisions() &&
        slManager.game.Files().LoadEncryptedFromFile(AppliedFile) == std::to_string(row.Revision)) {
        return true;
    }
    switch (*row.State) {
        case SaveDataExtra::Kind::None: return true;
        case SaveDataExtra::Kind::Add: ExportData(row); return false;
        case SaveDataExtra::Kind::Set: ExportData2(row); return false;
        case SaveDataExtra::Kind::NewMail: ChangeMail(row); return false;
    }
    return false;
}

void SaveExtraManager::ExportData(const SaveDataExtra& row) {
    Commit(EditOf(Save(), SaveDataExtra::Kind::Add, row.Data1, row.Debuger), row.Revision, NoteOf(row, row.Data1));
    ShowResult(row.Message, "editSuccess1");
}

void SaveExtraManager::ExportData2(const SaveDataExtra& row) {
    Commit(EditOf(Save(), SaveDataExtra::Kind::Set, row.Data2, 0), row.Revision, NoteOf(row, row.Data2));
    ShowResult(row.Message, "extra5");
}

void SaveExtraManager::ChangeMail(const SaveDataExtra& row) {
    Commit(EditOf(Save(), SaveDataExtra::Kind::NewMail, row.Data4, 0), row.Revision, NoteOf(row, row.Data4));
    Get<Profile>().PropertySet();
    MessageSet(Text("editNewMail"));
}

void SaveExtraManager::Acknowledge(int64_t revision, Json edit) {
    const std::string_view kind = edit.IsNull() ? ClearLetter : AcknowledgeLetter;
    if (edit.IsNull()) edit = Json{{"revision", revision}};
    const Json reset{{"p_userid", Client().UserId()}, {"p_username", Save().VillageName}, {"p_revision", revision}};
    slManager.game.Outbox().Post(std::string(kind), std::string(AcknowledgeLetter), "/function/reset_save_data_extra",
                                 reset, std::move(edit));
}

void SaveExtraManager::Apply(const Outbox::Letter& letter) {
    const Json& note = letter.Note;
    const int64_t revision = note["revision"].As<int64_t>();
    const auto kind = static_cast<SaveDataExtra::Kind>(note["state"].IsNull() ? 0 : note["state"].As<int>());
    if (kind == SaveDataExtra::Kind::None) return;
    // This save took the edit from its row already, or from an upload of the device that applied it.
    if (Holds(revision)) return Log(" Save Data Extra Row {} from the ledger, and held already", revision);
    const SaveEdit edit =
        EditOf(Save(), kind, note["data"].As<std::string>(), note["debuger"].IsNull() ? 0 : note["debuger"].As<int>());
    if (letter.Handed) Log(" Save Data Extra Row {} from the ledger, applied here", revision);
    Save() = edit.save;
    NoteTaken(revision);
    applying = revision;
    const engine::ScopeExit applied([this] { applying = 0; });
    // A feature that fails does not keep the rest of the edit from the player.
    for (const SaveEdit::Call& call : edit.calls) runtime.stage.Call([&] { Make(call, letter.Handed); });
    if (kind == SaveDataExtra::Kind::NewMail) Get<Profile>().PropertySet();
}

bool SaveExtraManager::WrittenBeforeRevisions() const {
    // Such a save has taken in nothing of the account's ledger either.
    return Save().EditsTaken.empty() && Save().LedgerCursor == 0;
}

bool SaveExtraManager::Holds(int64_t revision) const {
    return revision != 0 && std::ranges::count(Save().EditsTaken, revision) > 0;
}

void SaveExtraManager::NoteTaken(int64_t revision) {
    std::vector<int64_t>& taken = Save().EditsTaken;
    taken.push_back(revision);
    if (taken.size() > KeptEdits) taken.erase(taken.begin());
}

void SaveExtraManager::Check(const SaveEdit::Call& call) const {
    if (const auto event = EventOf(call.what); event && !Get<hooks::EventEdits>().contains(*event)) {
        throw std::invalid_argument("the edit is for an event that is off");
    }
    if (call.what == EditCall::MarathonPack && call.value > std::ssize(Config().marathonPackageTimeRewardsList)) {
        throw std::invalid_argument("the marathon has no such pack");
    }
}

void SaveExtraManager::Commit(const SaveEdit& edit, int64_t revision, Json note) {
    for (const SaveEdit::Call& call : edit.calls) Check(call);
    // The acknowledgement's post applies the edit that it carries, and is written with the edited save, which holds
    // its revision: the letter goes until the row is acknowledged, also from a save that is given up, and a game
    // killed before the save is written applies the edit again.
    Acknowledge(revision, std::move(note));
    slManager.FuncSaveForce();
}

void SaveExtraManager::Make(const SaveEdit::Call& call, bool handedOver) {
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
            if (handedOver) {
                Get<PurchaseRecord>().CallWalletCaller(value);
            } else {
                BookDirectPayment("DirectCharge", value, "USD", "Direct");
            }
            Increase(Save().BuyCount);
            return Increase(Save().BuyPrices, value);
        case EditCall::MarathonPack: {
            const auto& store = Get<StoreManager>();
            const int product = products::MarathonPacks + value - 1;
            // The save that applied the edit first sent its count, and that answer gives the minutes here.
            if (handedOver) return Get<PurchaseRecord>().CallWalletCaller(RoundHalfEven<int64_t>(store.Price(product)));
            Get<hooks::EventEdits>().at(EventEdit::MarathonPack)(value - 1);
            return BookDirectPayment(store.At(product).productId, store.Price(product), store.CurrencyDisplaySet(),
                                     "DirectM");
        }
        case EditCall::WayScore:
        case EditCall::TaskSlider:
        case EditCall::TaskCancel: {
            // On a device that took the edit over, the event may be off: the rest of the edit still holds.
            const auto hook = Get<hooks::EventEdits>().find(*EventOf(call.what));
            if (hook == Get<hooks::EventEdits>().end())
                throw std::invalid_argument("the edit is for an event that is off");
            return hook->second(value);
        }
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
