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

    BackendError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

}  // namespace game
