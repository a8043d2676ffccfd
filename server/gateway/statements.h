#pragma once

#include "server/gateway/body.h"
#include "server/gateway/catalogue.h"

// Turning the body of a request into SQL. Each statement answers with one value, the JSON text of the response.
namespace server {

/// Whether a statement also keeps its answer in the setting app.answer, from which a request with an id is settled in
/// the same round trip. Keeping a save's answer costs its statement about a fourteenth, so only such a request does.
enum class Answering { Given, Kept };

struct Selection {
    Statement statement;
    /// See Store::RunAsCaller.
    std::string lookUp;
};

Selection SelectStatement(const Table& table, const Json& body);
Statement InsertStatement(const Table& table, const Json& body, Answering answering);
Statement UpsertStatement(const Table& table, const Json& body, Answering answering);
Statement CallStatement(const Function& function, const Json& arguments, Answering answering);

}  // namespace server
