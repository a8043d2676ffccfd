#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/startup/accounts/save_edit.h"

namespace game {

struct SaveDataExtra;

/// Reads the operator's edit of this save shortly after the scene starts, applies it once, and acknowledges it. The
/// acknowledgement is a letter that carries the edit: a device that gives the account up before an upload carries the
/// edit hands the letter over, and the device that plays the account on applies the edit there, once.
class SaveExtraManager : public Manager {
public:
    explicit SaveExtraManager(slotManager& hub);

    void OnStart() override { Start(RowGet()); }
    /// The revision of the edit being applied, which the server knows its payments by; 0 between edits.
    int64_t Applying() const { return applying; }

private:
    engine::Task<> RowGet();
    /// Whether the row is to be acknowledged as it stands, with no edit applied. Throws, with nothing changed, for an
    /// edit that cannot be applied.
    bool ExtraProcess(const SaveDataExtra& row);
    void ExportData(const SaveDataExtra& row);
    void ExportData2(const SaveDataExtra& row);
    void ChangeMail(const SaveDataExtra& row);
    /// Posts the row's acknowledgement, which carries the edit that this save took from it, if any.
    void Acknowledged(const Outbox::Letter& letter, const Outbox::Answer& answer);
    void Acknowledge(int64_t revision, Json edit = Json());
    /// Applies the edit that the acknowledgement carries, as it is posted; or, as another save's is taken in from the
    /// ledger, an edit that a device which gave the account up had applied, unless this save holds it.
    void Apply(const Outbox::Letter& letter);
    /// Whether the save was written before it held the revisions of the edits that it took.
    bool WrittenBeforeRevisions() const;
    bool Holds(int64_t revision) const;
    void NoteTaken(int64_t revision);

    void Check(const SaveEdit::Call& call) const;
    /// Applies the row's edit, which throws, with nothing changed, for one that cannot be applied.
    void Commit(const SaveEdit& edit, int64_t revision, Json note);
    /// A handed-over edit reported its payments and counted its packs on the device that applied it first: here it
    /// only brings the save up to date.
    void Make(const SaveEdit::Call& call, bool handedOver);
    void BookDirectPayment(const std::string& productId, double price, const std::string& currency, const char* item);
    void ShowResult(const std::string& message, std::string_view fallbackTag);

    int64_t applying = 0;
    Outbox::Subscription acknowledgements;
    Outbox::Subscription clears;
    ui::Dialog resultMessagePanel{*this, "resultMessagePanel", "startup/accounts/EditResult"};
    ui::Label resultMessageText{resultMessagePanel, "resultMessageText"};
};

}  // namespace game
