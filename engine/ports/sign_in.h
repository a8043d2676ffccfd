#pragma once

#include <optional>
#include <string>

#include "engine/task.h"

namespace engine {

/// The provider of Google accounts.
class SignIn {
public:
    struct Identity {
        /// The provider's lasting id of the account.
        std::string subject;
        std::string email;
        std::string name;
        /// Proves the identity to the backend. Never log it.
        std::string idToken;
    };

    virtual ~SignIn() = default;
    /// Whether the device knows an account, so that the game may offer the sign-in unasked.
    virtual bool HasAccount() const = 0;
    /// Lets the player pick an account. None when they cancel; throws when the provider fails.
    virtual Task<std::optional<Identity>> Request(std::string webClientId) = 0;
};

}  // namespace engine
