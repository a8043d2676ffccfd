#include "tools/driver/local_backend.h"

#include "server/database/setup.h"

namespace driver {

LocalBackend::LocalBackend(harness::Template contents, std::string clientKey)
    : database(contents),
      gateway({.database = database.Url(),
               .clientKey = std::move(clientKey),
               .clock = [this] { return now; },
               .identity = {.standInIssuer = true}}) {}

void LocalBackend::Reseed() {
    server::Seed(database.Url(), server::ShareFolder(), server::Rivals::With, now);
}

}  // namespace driver
