#pragma once

#include <fmt/format.h>

#include "game/core/backend/outbox.h"

namespace game {

/// Posts the insert of a row as a letter, with the fields that the game fills, as a table insert sends them. The
/// answer's body is the list of stored rows.
template <Record Row>
std::string PostInsert(Outbox& outbox, std::string kind, std::string lane, const Row& row, Json note = Json()) {
    const Json fields = FieldsAsJson(row, [](FieldSource source) { return source == FieldSource::Game; });
    return outbox.Post(std::move(kind), std::move(lane), fmt::format("/table/{}/insert", Row::Table),
                       Json{{"row", fields}}, std::move(note));
}

/// Posts the upsert of a row as a letter, replacing the row that has the same values in `conflictColumns`. A newer
/// upsert stands for the older ones of its lane that have not left: only the newest state matters.
template <Record Row>
std::string PostUpsert(Outbox& outbox, std::string kind, std::string lane, const Row& row,
                       const std::vector<std::string>& conflictColumns) {
    const Json fields = FieldsAsJson(row, [](FieldSource source) { return source == FieldSource::Game; });
    return outbox.Post(std::move(kind), std::move(lane), fmt::format("/table/{}/upsert", Row::Table),
                       Json{{"row", fields}, {"on_conflict", conflictColumns}}, Json(),
                       Outbox::Posting::ReplaceWaiting);
}

}  // namespace game
