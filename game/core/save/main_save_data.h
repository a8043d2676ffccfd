#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/record_text.h"

namespace game {

/// The whole persistent state of one player. Features change its fields in place; they are listed in save_fields.inc.
/// A field that keeps a record of a later tier is a RecordText, read and written through its SavedRecord.
struct MainSaveData {
#define SAVE_FIELD(Type, name, initial) Type name = initial;
#include "game/core/save/save_fields.inc"
#undef SAVE_FIELD

    // Out of line: nearly every file includes this header, and each would otherwise compile them field by field.
    MainSaveData();
    MainSaveData(const MainSaveData&);
    MainSaveData& operator=(const MainSaveData&);
    ~MainSaveData();
    bool operator==(const MainSaveData&) const;

    /// Reads a save text. Absent keys keep their defaults and unknown ones are ignored; anything that is no save
    /// record throws.
    static MainSaveData FromJson(std::string_view text);
    std::string ToJson() const;

    /// Brings the lists of fixed size to that size, dropping elements or adding zeros at the front; the cards' counts
    /// and the buildings' repairs at the back, as the game reads them from its own file.
    void FixListSizes();

    /// A field by its name, as text; a list as JSON, and a record kept as text as that text. Both throw for an unknown
    /// name or an unfit value.
    std::string GetField(std::string_view name) const;
    void SetField(std::string_view name, std::string_view value);
};

/// Holds the one save record for the whole run. The loader replaces its content with the record that it picks.
struct MainSaveManager {
    MainSaveData mainSaveData;
};

}  // namespace game
