#pragma once

#include "game/slot/manager.h"
#include "game/startup/accounts/save_edit.h"

namespace game {

struct SaveDataExtra;

/// Reads the operator's edit of this save shortly after the scene starts, applies it once, and acknowledges it.
class SaveExtraManager : public Manager {
public:
    explicit SaveExtraManager(slotManager& hub) : Manager(hub, "SaveExtraManager") {}

    void OnStart() override { Start(RowGet()); }
    /// The revision of the edit being applied, which the server knows its payments by; 0 between edits.
    int64_t Applying() const { return applying; }
    /// Listeners run for each edit, once its save is in place and before its calls are made, and after them.
    using Listener = std::function<void(const SaveEdit& edit, bool made)>;
    void OnCommit(Listener listener) { listeners.push_back(std::move(listener)); }

private:
    engine::Task<> RowGet();
    /// Whether the row is to be acknowledged. Throws, with nothing changed, for an edit that cannot be applied.
    bool ExtraProcess(const SaveDataExtra& row);
    void ExportData(const SaveDataExtra& row);
    void ExportData2(const SaveDataExtra& row);
    void ChangeMail(const SaveDataExtra& row);
    engine::Task<> RowUpdate(int64_t revision);

    void Check(const SaveEdit::Call& call) const;
    void Commit(const SaveEdit& edit, int64_t revision);
    void Make(const SaveEdit::Call& call);
    void BookDirectPayment(const std::string& productId, double price, const std::string& currency, const char* item);
    void ShowResult(const std::string& message, std::string_view fallbackTag);

    int64_t applying = 0;
    std::vector<Listener> listeners;
    ui::Dialog resultMessagePanel{*this, "resultMessagePanel", "startup/accounts/EditResult"};
    ui::Label resultMessageText{resultMessagePanel, "resultMessageText"};
};

}  // namespace game
