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

}  // namespace game
