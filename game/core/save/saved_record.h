#pragma once

#include <memory>
#include <string>

#include "game/core/json.h"
#include "game/core/save/main_save_data.h"
#include "game/core/save/record_text.h"

namespace game {

/// What a field of a record kept as text holds when the record is its default.
enum class DefaultText {
    Json,   // the default's JSON, as any other record's
    Empty,  // no text at all: an empty list leaves the field empty
};

/// A save field that keeps a record as JSON text, seen as that record. The tier that owns the record declares it once,
/// beside the record:
///
///     inline constexpr SavedRecord<PurchaseLedger> SavedPurchases{&MainSaveData::PendingPurchases};
///
///     PurchaseLedger ledger = SavedPurchases.Of(Save());
///     ledger.paid.push_back(purchase);
///     SavedPurchases.Put(Save(), ledger);
///
/// The text is read once, when the record is first asked for after the save was read or the field put, and the save
/// stores the text that it read until the field is put: a save read and written again is the same text, byte for byte.
template <typename T>
class SavedRecord {
public:
    constexpr explicit SavedRecord(RecordText MainSaveData::*field, DefaultText defaultText = DefaultText::Json)
        : field(field), defaultText(defaultText) {}

    /// The record; its default when the field is empty. Throws JsonError for a text that is not such a record.
    T Of(const MainSaveData& save) const {
        const RecordText& kept = save.*field;
        if (!kept.record || *kept.type != typeid(T)) {
            kept.record = std::make_shared<const T>(kept.text.empty() ? T{} : FromJson<T>(kept.text));
            kept.type = &typeid(T);
        }
        return *static_cast<const T*>(kept.record.get());
    }

    void Put(MainSaveData& save, const T& record) const {
        RecordText& kept = save.*field;
        kept.text = defaultText == DefaultText::Empty && record == T{} ? std::string() : ToJson(record);
        // Read again from the text when it is next asked for, so that the game always sees what a restart would read.
        kept.record.reset();
        kept.type = nullptr;
    }

private:
    RecordText MainSaveData::*field;
    DefaultText defaultText;
};

}  // namespace game
