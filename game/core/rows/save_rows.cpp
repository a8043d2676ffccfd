/*
 * Prints a profile's fields as one text.
 */
#include "game/core/rows/save_rows.h"

#include <fmt/core.h>

#include "game/core/texts.h"

namespace game {

std::string GlobalData::ToString() const {
    std::vector<std::string> items;
    // Goes through the record's own fields, so no list of them is kept here.
    VisitFields(*this, [&](const char* key, const auto& field, FieldSource) {
        items.push_back(fmt::format("{} ==> {}", key, field));
    });
    return Join(items, " | ");
}

}  // namespace game
