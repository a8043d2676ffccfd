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

/// Posts the upsert of a row as a letter that stands for the lane's older ones that have not left yet: the newest row
/// holds all that they held. The answer's body is the list of stored rows.
template <Record Row>
std::string PostUpsert(Outbox& outbox, std::string kind, std::string lane, const Row& row,
                       const std::vector<std::string>& conflictColumns = {}) {
    Json body{{"row", FieldsAsJson(row, [](FieldSource source) { return source == FieldSource::Game; })}};
    if (!conflictColumns.empty()) body.Set("on_conflict", conflictColumns);
    return outbox.Post(std::move(kind), std::move(lane), fmt::format("/table/{}/upsert", Row::Table), std::move(body),
                       Json(), Outbox::Posting::ReplaceWaiting);
}

}  // namespace game
