#pragma once

#include <stdexcept>
#include <string>

namespace server {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    Unprocessable = 422,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

/// A request that is not carried out, with the reason that its sender is told.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : runtime_error(message), status(status) {}

    Status status;
};

/// What to tell a client of the exception being handled. Faults of our own are logged and not described.
Refusal CurrentRefusal();

}  // namespace server
