#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// A backend call failed.
struct BackendError : std::runtime_error {
    /// Which part of the backend refused. After any of these but Network, the call has changed nothing.
    enum class Kind {
        Account,
        Table,
        Function,
        Storage,
        Request,
        /// No answer came from the backend, so the call may or may not have been carried out.
        Network
    };

    BackendError(Kind kind, const std::string& message, int status = 0)
        : std::runtime_error(message), kind(kind), status(status) {}

    /// A refusal for now: the player's share of requests is used up, and the request may go again later.
    bool TooSoon() const {
        constexpr int TooManyRequests = 429;
        return status == TooManyRequests;
    }

    Kind kind;
    /// The HTTP status of the answer, or 0 when none came.
    int status;
};

}  // namespace game
