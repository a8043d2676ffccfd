#pragma once

#include <cstdint>
#include <optional>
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
    /// For a refusal of a letter of the outbox that the server settled: its entry in the account's ledger.
    std::optional<int64_t> ledgerEntry;
};

/// What the backend's refusal, with this status and body, says.
BackendError RefusalOf(int status, const std::string& body);

}  // namespace game
