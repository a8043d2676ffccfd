#pragma once

#include "server/gateway/body.h"
#include "server/gateway/catalogue.h"

// Turning the body of a request into SQL. Each statement answers with one value, the JSON text of the response.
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
