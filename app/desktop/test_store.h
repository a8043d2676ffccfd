#pragma once

#include "engine/ports/billing.h"
#include "engine/scene.h"

namespace app {

/// Plays any of the store channels, and lets the player choose how a payment ends. No money moves, and its receipts
/// say so: they are signed with the key of the build's settings, which only a server that holds it counts.
/// The stored setting "testStoreMissing" names a channel that is not installed, and "testStoreConsumeFails" counts
/// the consumes that are to fail.
class TestStore : public engine::Component, public engine::Billing {
public:
    TestStore(engine::Scene& kept, std::string key);

    engine::Task<std::optional<std::vector<Listing>>> Connect(Channel wanted,
                                                              std::vector<std::string> productIds) override;
    void Disconnect() override { channel = Channel::None; }
    engine::Task<Result> Purchase(Request request) override;
    engine::Task<std::vector<Receipt>> HeldPurchases() override;
    engine::Task<bool> Consume(std::string reference) override;

private:
    void Describe(const Request& request);
    void Choose(Outcome outcome);
    void Store() const;
    Receipt Signed(std::string productId, std::string reference, std::string account) const;

    const std::string key;
    Channel channel = Channel::None;
    std::vector<Listing> listings;
    /// All that was paid and not consumed. Delayed ones are kept back for a while, or until the next start.
    std::vector<Receipt> held;
    std::vector<std::string> delayed;
    Result result;

    ui::Dialog panel{*this, "panel", "desktop/TestStore", {}, ui::Layer::Alert};
    ui::Label channelText{panel, "channelText"};
    ui::Label productText{panel, "productText"};
    ui::Label priceText{panel, "priceText"};
    ui::Button payButton{panel, "payButton", [this] { Choose(Outcome::Paid); }};
    ui::Button delayButton{panel, "delayButton", [this] { Choose(Outcome::Delayed); }};
    ui::Button failButton{panel, "failButton", [this] { Choose(Outcome::Failed); }};
    ui::Button cancelButton{panel, "cancelButton", [this] { Choose(Outcome::Cancelled); }};
};

}  // namespace app
