#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"
#include "game/core/record.h"

namespace game {

class BackendClient;

enum class Ordering { Ascending, Descending };

/// What Query needs of a table, apart from the type of its rows.
class TableRequest {
public:
    TableRequest(BackendClient& client, std::string_view table) : client(client), table(table) {}

    void AddColumn(const std::string& column);
    void AddFilter(const std::string& column, const char* comparison, const Json& value);
    void SetOrder(const std::string& column, Ordering ordering);
    void SetLimit(int count);

    // These copy what they need, so their tasks may outlive the request.
    engine::Task<Json> Select() const;
    engine::Task<Json> Insert(const Json& row) const;
    engine::Task<Json> Upsert(const Json& row, const std::vector<std::string>& conflictColumns) const;

private:
    engine::Task<Json> Post(std::string_view operation, Json body) const;

    BackendClient& client;
    std::string_view table;
    Json selection = Json::Object({});
};

/// Reads or writes the table of a row record. The tasks throw BackendError, and JsonError for an unfit answer.
///
///     co_await client.From<LeagueData>().Order(&LeagueData::Id, Ordering::Descending).Limit(35).Get();
template <Record Row>
class Query {
public:
    /// A column, given by the row's member or by its name in the table.
    struct Column {
        Column(const char* name) : name(name) {}
        template <class T>
        Column(T Row::*member) {
            const Row row;
            Row::VisitFields(row, [&](const char* key, const auto& field, FieldSource) {
                if (static_cast<const void*>(&field) == &(row.*member)) name = key;
            });
        }

        std::string name;
    };

    explicit Query(BackendClient& client) : request(client, Row::Table) {}

    /// Reads only these columns; the other fields keep their defaults.
    Query& Select(const std::vector<Column>& columns) {
        for (const Column& column : columns) request.AddColumn(column.name);
        return *this;
    }
    Query& Eq(const Column& column, const Json& value) { return Filter(column, "eq", value); }
    Query& Gt(const Column& column, const Json& value) { return Filter(column, "gt", value); }
    Query& Gte(const Column& column, const Json& value) { return Filter(column, "gte", value); }
    Query& Lte(const Column& column, const Json& value) { return Filter(column, "lte", value); }
    Query& Order(const Column& column, Ordering ordering = Ordering::Ascending) {
        request.SetOrder(column.name, ordering);
        return *this;
    }
    Query& Limit(int count) {
        request.SetLimit(count);
        return *this;
    }

    engine::Task<std::vector<Row>> Get() const { return AllRows(request.Select()); }
    /// The first matching row, if there is one.
    engine::Task<std::optional<Row>> Single() { return FirstRow(Limit(1).request.Select()); }

    /// Both give the stored rows, with what the database has filled in.
    engine::Task<std::vector<Row>> Insert(const Row& row) const { return AllRows(request.Insert(SentFields(row))); }
    /// Replaces the row that has the same key, or the same values in `conflictColumns`.
    engine::Task<std::vector<Row>> Upsert(const Row& row, const std::vector<Column>& conflictColumns = {}) const {
        std::vector<std::string> names;
        for (const Column& column : conflictColumns) names.push_back(column.name);
        return AllRows(request.Upsert(SentFields(row), names));
    }

private:
    Query& Filter(const Column& column, const char* comparison, const Json& value) {
        request.AddFilter(column.name, comparison, value);
        return *this;
    }
    static Json SentFields(const Row& row) {
        return FieldsAsJson(row, [](FieldSource source) { return source == FieldSource::Game; });
    }
    static engine::Task<std::vector<Row>> AllRows(engine::Task<Json> answer) {
        const Json rows = co_await answer;
        co_return rows.As<std::vector<Row>>();
    }
    static engine::Task<std::optional<Row>> FirstRow(engine::Task<Json> answer) {
        const std::vector<Json> rows = (co_await answer).Items();
        if (rows.empty()) co_return std::nullopt;
        co_return rows.front().As<Row>();
    }

    TableRequest request;
};

}  // namespace game
