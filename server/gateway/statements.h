#pragma once

#include "server/gateway/body.h"
#include "server/gateway/carried.h"
#include "server/gateway/catalogue.h"

// Turning the body of a request into SQL. Each statement answers with one value, the JSON text of the response.
namespace server {

struct Selection {
    Carried carried;
    /// See Store::RunAsCaller.
    std::string lookUp;
};

Selection SelectStatement(const Table& table, const Json& body);
Carried InsertStatement(const Table& table, const Json& body);
Carried UpsertStatement(const Table& table, const Json& body);
Carried CallStatement(const Function& function, const Json& arguments);

}  // namespace server
