/*
 * Builds the JSON body of a table request and posts it to the backend. Columns, filters, order and
 * limit gather in one selection, which only a select sends; an insert or upsert sends its row
 * instead.
 */
#include "game/core/backend/query.h"

#include <fmt/core.h>

#include "game/core/backend/backend_client.h"

namespace game {
namespace {

// The grown list is set back under its key, so columns or filters added earlier stay in it.
void AppendTo(Json& object, std::string_view key, const Json& item) {
    Json list = object[key];
    list.Append(item);
    object.Set(key, list);
}

}  // namespace

void TableRequest::AddColumn(const std::string& column) {
    AppendTo(selection, "columns", column);
}

void TableRequest::AddFilter(const std::string& column, const char* comparison, const Json& value) {
    AppendTo(selection, "filters", {{"column", column}, {"op", comparison}, {"value", value}});
}

// There is one order: a later call replaces the former, whereas filters add up.
void TableRequest::SetOrder(const std::string& column, Ordering ordering) {
    selection.Set("order", {{"column", column}, {"descending", ordering == Ordering::Descending}});
}

void TableRequest::SetLimit(int count) {
    selection.Set("limit", count);
}

engine::Task<Json> TableRequest::Select() const {
    return Post("select", selection);
}

engine::Task<Json> TableRequest::Insert(const Json& row) const {
    return Post("insert", {{"row", row}});
}

engine::Task<Json> TableRequest::Upsert(const Json& row, const std::vector<std::string>& conflictColumns) const {
    Json body{{"row", row}};
    if (!conflictColumns.empty()) body.Set("on_conflict", conflictColumns);
    return Post("upsert", body);
}

// For the table "scores" and the operation "select" the path is /table/scores/select.
engine::Task<Json> TableRequest::Post(std::string_view operation, Json body) const {
    return client.Post<Json>(fmt::format("/table/{}/{}", table, operation), std::move(body));
}

}  // namespace game
