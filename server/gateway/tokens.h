#pragma once

#include <shared_mutex>
#include <unordered_map>

#include "server/gateway/store.h"

namespace server {

/// Signs and checks tokens. The key is the database's, so a token holds at every gateway and across restarts.
class Tokens {
public:
    enum class Use { Access, Refresh };

    static constexpr std::chrono::seconds kAccessLifetime = std::chrono::hours(1);
    static constexpr std::chrono::seconds kRefreshLifetime = std::chrono::days(90);

    /// Whom a token speaks for.
    struct Bearer {
        std::string userId;
        /// The id of the device that signed in, or empty for a token that names none.
        std::string device;
    };

    explicit Tokens(Store& store);

    std::string Issue(const Bearer& bearer, Use use) const;

    /// Refuses a token that is forged, expired or meant for the other use.
    Bearer Verify(const std::string& token, Use use) const;

private:
    /// What a token that was found to be signed with the key says.
    struct Claims {
        Bearer bearer;
        Use use;
        int64_t expiry;
    };

    Claims Checked(const std::string& token) const;

    Store& store;
    std::string key;
    /// A player sends the same token with every request for an hour, so the tokens whose signature was checked are
    /// kept with their claims, a bounded number of them. Only a token signed with the key is ever kept.
    mutable std::shared_mutex checking;
    mutable std::unordered_map<std::string, Claims> checked;
};

}  // namespace server
