#include "server/gateway/statements.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/gateway/refusal.h"

namespace server {
namespace {

constexpr uint64_t kMaxRows = 10'000;
constexpr size_t kMaxFilters = 16;
constexpr std::pair<std::string_view, std::string_view> kOperators[] = {
    {"eq", "="}, {"gt", ">"}, {"gte", ">="}, {"lte", "<="}};

using Columns = std::vector<const Column*>;

[[noreturn]] void Refuse(const std::string& message) {
    throw Refusal(Status::BadRequest, message);
}

/// The attributes, each put into the pattern as {0} with its type as {1}, with commas between them.
template <class T>
std::string List(const std::vector<const T*>& attributes, std::string_view pattern = "{0}") {
    std::string list;
    for (const Attribute* attribute : attributes) {
        if (!list.empty()) list += ", ";
        list += fmt::format(fmt::runtime(pattern), attribute->sql, attribute->type);
    }
    return list;
}

Columns ColumnsThat(const Table& table, bool Column::*property) {
    Columns columns;
    for (const Column& column : table.columns) {
        if (column.*property) columns.push_back(&column);
    }
    return columns;
}

bool Contains(const Columns& columns, const Column* column) {
    return std::ranges::find(columns, column) != columns.end();
}

Columns NamedColumns(const Table& table, const Json& names) {
    Columns columns;
    for (const Json& name : names) {
        const Column* column = &table.ColumnNamed(TextOf(name, "a column"));
        if (!Contains(columns, column)) columns.push_back(column);
    }
    return columns;
}

Columns ReadableColumns(const Table& table) {
    Columns columns = ColumnsThat(table, &Column::readable);
    if (columns.empty()) throw Refusal(Status::Forbidden, "permission denied for table " + table.name);
    return columns;
}

Carried AsJsonArray(const std::string& query, std::vector<std::string> parameters) {
    return {.with = fmt::format("answer as ({})", query),
            .answer = "select coalesce(json_agg(answer.*), '[]') from answer",
            .parameters = std::move(parameters)};
}

std::string_view OperatorNamed(const std::string& name) {
    for (const auto& [known, sql] : kOperators) {
        if (known == name) return sql;
    }
    Refuse(fmt::format("unknown operator \"{}\"", name));
}

std::string FilterValue(const Json& value) {
    return value.is_number() || value.is_boolean() ? value.dump() : TextOf(value, "a filter's value");
}

std::string WhereClause(const Table& table, const Json& filters, std::vector<std::string>& parameters, Json& lookUp) {
    if (filters.size() > kMaxFilters) Refuse("too many filters");
    std::string clause;
    for (const Json& filter : filters) {
        RequireOnlyKeys(filter, {"column", "op", "value"});
        const Column& column = table.ColumnNamed(TextField(filter, "column"));
        const std::string_view comparison = OperatorNamed(TextField(filter, "op"));
        parameters.push_back(FilterValue(Field(filter, "value")));
        if (comparison == "=") lookUp[column.name] = parameters.back();
        clause += fmt::format(" {} {} {} ${}::{}", clause.empty() ? "where" : "and", column.sql, comparison,
                              parameters.size(), column.type);
    }
    return clause;
}

std::string OrderClause(const Table& table, const Json& order) {
    if (order.is_null()) return {};
    RequireOnlyKeys(order, {"column", "descending"});
    const Json& descending = Field(order, "descending");
    if (!descending.is_null() && !descending.is_boolean()) Refuse("descending must be true or false");
    return fmt::format(" order by {} {} nulls first", table.ColumnNamed(TextField(order, "column")).sql,
                       descending == true ? "desc" : "asc");
}

uint64_t RowLimit(const Json& limit) {
    if (limit.is_null()) return kMaxRows;
    if (!limit.is_number_unsigned()) Refuse("limit must be a whole number, not below 0");
    return std::min(limit.get<uint64_t>(), kMaxRows);
}

Columns WrittenColumns(const Table& table, const Json& row) {
    Columns columns;
    for (const auto& item : row.items()) {
        const Column& column = table.ColumnNamed(item.key());
        if (!(column.filledIn && item.value().is_null())) columns.push_back(&column);
    }
    if (columns.empty()) Refuse("the row is empty");
    return columns;
}

/// How PostgreSQL reads a field of a JSON object into a column or an argument: jsonb_populate_record reads a table's
/// row, json_to_record a function's arguments.
enum class Reading { Jsonb, Json };

/// The types whose input reads the text that the database takes from a field: a string's, or any other value's JSON.
constexpr std::string_view kPlainTypes[] = {"text",
                                            "integer",
                                            "bigint",
                                            "smallint",
                                            "boolean",
                                            "numeric",
                                            "real",
                                            "double precision",
                                            "timestamp with time zone",
                                            "timestamp without time zone",
                                            "date",
                                            "uuid"};

/// A value, as $N, read as the database reads it from a field of a whole object. A string is bound as it stands, so
/// that PostgreSQL does not take a long one apart as JSON: a save is most of its row.
std::string GivenValue(const Attribute& attribute, const Json& value, Reading reading,
                       std::vector<std::string>& parameters) {
    const std::string_view json = reading == Reading::Jsonb ? "jsonb" : "json";
    const size_t place = parameters.size() + 1;
    if (std::ranges::find(kPlainTypes, attribute.type) == std::end(kPlainTypes)) {
        // A JSON type, an array or a type of its own: read from an object of that one field.
        parameters.push_back(Dump(value));
        return fmt::format(
            "(select field.value from {0}_to_record({0}_build_object('value', ${1}::{0})) field (value "
            "{2}))",
            json, place, attribute.type);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Which JSON does not refuse, and a text would end at.
        if (text.find('\0') != std::string::npos) Refuse("a text cannot hold the character U+0000");
        parameters.push_back(text);
        return fmt::format("${}::{}", place, attribute.type);
    }
    // JSON's null is SQL's.
    parameters.push_back(Dump(value));
    return fmt::format("(${}::{} #>> '{{}}')::{}", place, json, attribute.type);
}

/// The row is `given`, which a conflict clause may name too. With the columns of the conflict's key, a row that a rule
/// of the table leaves as it stands, writing nothing, is answered as it stands, as its latest commit has it. Only a
/// table with such a rule needs that read: planned in, even unread, it costs a save's upload about a tenth of its
/// statement.
Carried WriteStatement(const Table& table, const Json& row, const Columns& written, const std::string& onConflict,
                       const Columns& key = {}) {
    const std::string readable = List(ReadableColumns(table));
    const std::string kept =
        key.empty() || !table.mayLeaveRows
            ? ""
            : fmt::format(
                  ", (select json_agg(kept.*) from (select {1} from {0} where ({2}) = (select {2} from given) for "
                  "share) kept)",
                  table.sql, readable, List(key));
    std::vector<std::string> parameters;
    std::string given;
    for (const Column* column : written) {
        given += fmt::format("{}{} as {}", given.empty() ? "" : ", ",
                             GivenValue(*column, row.at(column->name), Reading::Jsonb, parameters), column->sql);
    }
    return {.with = fmt::format("given as (select {1}), answer as (insert into {0} ({2}) select {2} from given {3} "
                                "returning {4})",
                                table.sql, given, List(written), onConflict, readable),
            .answer = fmt::format("select coalesce((select json_agg(answer.*) from answer){}, '[]')", kept),
            .parameters = std::move(parameters),
            .announcing = table.published ? Announcing::AfterStatement : Announcing::ByTheDatabase};
}

std::vector<const Parameter*> GivenParameters(const Function& function, const Json& arguments) {
    for (const auto& item : arguments.items()) {
        if (std::ranges::find(function.parameters, item.key(), &Parameter::name) == function.parameters.end()) {
            Refuse(fmt::format("unknown parameter \"{}\"", item.key()));
        }
    }
    std::vector<const Parameter*> given;
    for (const Parameter& parameter : function.parameters) {
        if (arguments.contains(parameter.name)) {
            given.push_back(&parameter);
        } else if (!parameter.optional) {
            Refuse(fmt::format("missing parameter \"{}\"", parameter.name));
        }
    }
    return given;
}

/// The select that makes the call and gives its answer.
std::string CallOf(Function::Result result, const std::string& call) {
    switch (result) {
        case Function::Result::Nothing: return fmt::format("select 'null' from {} result", call);
        case Function::Result::Value: return fmt::format("select coalesce(to_json({}), 'null')", call);
        case Function::Result::Values:
            return fmt::format("select coalesce(json_agg(result), '[]') from {} result", call);
        case Function::Result::Rows:
            return fmt::format("select coalesce(json_agg(answer.*), '[]') from (select result.* from {} result) answer",
                               call);
    }
    throw std::logic_error("unknown kind of result");
}

}  // namespace

Selection SelectStatement(const Table& table, const Json& body) {
    RequireOnlyKeys(body, {"columns", "filters", "order", "limit"});
    Columns columns = NamedColumns(table, ListField(body, "columns"));
    if (columns.empty()) columns = ReadableColumns(table);

    std::vector<std::string> parameters{std::to_string(RowLimit(Field(body, "limit")))};
    Json lookUp = Json::object();
    const std::string where = WhereClause(table, ListField(body, "filters"), parameters, lookUp);
    const std::string query = fmt::format("select {} from {}{}{} limit $1", List(columns), table.sql, where,
                                          OrderClause(table, Field(body, "order")));
    return {AsJsonArray(query, std::move(parameters)), Dump(lookUp)};
}

Carried InsertStatement(const Table& table, const Json& body) {
    RequireOnlyKeys(body, {"row"});
    const Json& row = ObjectField(body, "row");
    return WriteStatement(table, row, WrittenColumns(table, row), "");
}

Carried UpsertStatement(const Table& table, const Json& body) {
    RequireOnlyKeys(body, {"row", "on_conflict"});
    const Json& row = ObjectField(body, "row");
    const Columns written = WrittenColumns(table, row);
    Columns key = NamedColumns(table, ListField(body, "on_conflict"));
    if (key.empty()) {
        key = ColumnsThat(table, &Column::inPrimaryKey);
        // A row that leaves its key to the table can only be new, and so needs no right to update.
        const bool bringsKey =
            std::ranges::any_of(key, [&](const Column* column) { return Contains(written, column); });
        if (!bringsKey) return WriteStatement(table, row, written, "");
    }
    // Taken from the given row rather than from "excluded", which would need the right to read every column written:
    // a player may write columns of a row that others read, and that the player does not read back either.
    return WriteStatement(
        table, row, written,
        fmt::format("on conflict ({0}) do update set ({1}) = (select {1} from given)", List(key), List(written)), key);
}

Carried CallStatement(const Function& function, const Json& arguments) {
    std::vector<std::string> parameters;
    std::string given;
    for (const Parameter* parameter : GivenParameters(function, arguments)) {
        given += fmt::format("{}{} => {}", given.empty() ? "" : ", ", parameter->sql,
                             GivenValue(*parameter, arguments.at(parameter->name), Reading::Json, parameters));
    }
    return {.answer = CallOf(function.result, fmt::format("{}({})", function.sql, given)),
            .parameters = std::move(parameters),
            .announcing = Announcing::WithAnswer};
}

Statement Carried::Plain() const {
    return {with.empty() ? answer : fmt::format("with {} {}", with, answer), parameters};
}

}  // namespace server
