#pragma once

#include "server/gateway/body.h"
#include "server/gateway/catalogue.h"

// Turning the body of a request into SQL. Each statement answers with one value, the JSON text of the response; a
// write or call also keeps it in the setting app.answer, from which a request with an id is settled in the same round
// trip.
namespace server {

struct Selection {
    Statement statement;
    /// See Store::RunAsCaller.
    std::string lookUp;
};

Selection SelectStatement(const Table& table, const Json& body);
Statement InsertStatement(const Table& table, const Json& body);
Statement UpsertStatement(const Table& table, const Json& body);
Statement CallStatement(const Function& function, const Json& arguments);

}  // namespace server
