#include "server/gateway/refusal.h"

#include <fmt/format.h>

#include "server/database/connection.h"

namespace server {
namespace {

/// By the beginning of the SQLSTATE; the first match holds.
constexpr std::pair<std::string_view, Status> kStatusOfState[] = {
    {"TB429", Status::TooManyRequests},  // beyond a limit of the sender's
    {"42501", Status::Forbidden},        // no privilege, or refused by a row policy
    {"23505", Status::Conflict},         // duplicate key
    {"42P10", Status::BadRequest},       // conflict columns that are no key
    {"428C9", Status::BadRequest},       // a value for a generated column
    {"22", Status::BadRequest},          // a value of the wrong form
    {"23", Status::BadRequest},          // any other constraint
    {"54", Status::BadRequest},          // a value too large to index
    {"P0", Status::BadRequest},          // raised by one of our functions
    {"08", Status::Unavailable},         // connection
    {"40", Status::Unavailable},         // deadlock
    {"53", Status::Unavailable},         // out of resources
    {"57", Status::Unavailable},         // timed out, or shutting down
};

Status StatusOf(const DatabaseError& error) {
    for (const auto& [prefix, status] : kStatusOfState) {
        if (error.state.starts_with(prefix)) return status;
    }
    return Status::InternalError;
}

Refusal OwnFault(Status status, const std::exception& error) {
    fmt::print(stderr, "gateway: {}\n", error.what());
    return {status, status == Status::Unavailable ? "the database is not available" : "internal error"};
}

}  // namespace

Refusal CurrentRefusal() {
    try {
        throw;
    } catch (const Refusal& refusal) {
        return refusal;
    } catch (const DatabaseError& error) {
        const Status status = StatusOf(error);
        return status < Status::InternalError ? Refusal(status, error.what()) : OwnFault(status, error);
    } catch (const std::exception& error) {
        return OwnFault(Status::InternalError, error);
    }
}

}  // namespace server
