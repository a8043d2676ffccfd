#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace game {

template <typename T>
class SavedRecord;

/// A save field that holds a record as JSON text. The text is what the save stores, byte for byte; the record is what
/// the game reads and writes, through the `SavedRecord` that the tier owning the record declares (saved_record.h). The
/// save itself only copies the text, so it needs to know nothing of the record's type.
class RecordText {
public:
    RecordText() = default;
    /// As the save's file or the server spells it. The record is read from it when it is first asked for.
    explicit RecordText(std::string text) : text(std::move(text)) {}

    /// What the save stores.
    const std::string& Text() const { return text; }

    /// Equal texts spell equal records.
    bool operator==(const RecordText& other) const { return text == other.text; }

private:
    template <typename T>
    friend class SavedRecord;

    std::string text;
    /// The record that the text spells, once it has been read, and its type. Copies of the save share it, and it is
    /// never changed, only dropped when the text changes.
    mutable std::shared_ptr<const void> record;
    mutable const std::type_info* type = nullptr;
};

}  // namespace game
