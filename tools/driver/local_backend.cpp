#include "tools/driver/local_backend.h"

#include <nlohmann/json.hpp>

#include "server/database/process.h"
#include "server/database/setup.h"

namespace driver {
namespace {

/// As a local server has them: the test store's receipts are checked with the key of the game's settings.
server::ReceiptChecks LocalReceiptChecks() {
    const auto settings = nlohmann::json::parse(server::ReadFile(server::ShareFolder() / "package" / "settings.json"));
    server::ReceiptChecks checks;
    checks.emplace(server::kTestStoreChannel,
                   std::make_shared<server::SignedReceipts>(settings.at("testStoreKey").get<std::string>()));
    return checks;
}

}  // namespace

LocalBackend::LocalBackend(harness::Template contents, std::string clientKey)
    : database(contents),
      gateway({.database = database.Url(),
               .clientKey = std::move(clientKey),
               .clock = [this] { return now; },
               .identity = {.standInIssuer = true},
               .receiptChecks = LocalReceiptChecks()}) {}

void LocalBackend::Reseed() {
    server::Seed(database.Url(), server::ShareFolder(), server::Rivals::With, now);
}

}  // namespace driver
