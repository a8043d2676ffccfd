#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"

namespace engine {

/// The store channels. A channel holds each paid purchase, also across restarts, until the game consumes it.
class Billing {
public:
    /// The numbers are those of the stored setting "pStore".
    enum class Channel { None, CafeBazaar, Myket, GooglePlay, Gateway };

    /// A product as the channel sells it.
    struct Listing {
        std::string productId;
        std::string price;
        std::string formattedPrice;
        std::string currencyCode;
    };
    struct Request {
        std::string productId;
        /// The player whose payment it is, which the receipt names.
        std::string account;
        /// For Myket.
        std::string payload;
        /// For the gateway, which knows no products.
        int64_t rials = 0;
        std::string description;
    };
    /// What the channel gives for a payment, and what the server checks before it counts what the payment bought.
    struct Receipt {
        std::string productId;
        /// No two payments share one.
        std::string reference;
        std::string account;
        /// Who vouches for the receipt, as the server names it.
        std::string issuer;
        std::string signature;
    };
    /// A delayed payment may still succeed, and is then among the held purchases.
    enum class Outcome { Paid, Delayed, Failed, Cancelled };
    struct Result {
        Outcome outcome = Outcome::Failed;
        Receipt receipt;
        std::string error;
    };

    virtual ~Billing() = default;

    /// None when the device cannot use the channel. Only Google Play lists its products.
    virtual Task<std::optional<std::vector<Listing>>> Connect(Channel channel, std::vector<std::string> productIds) = 0;
    virtual void Disconnect() = 0;
    virtual Task<Result> Purchase(Request request) = 0;
    virtual Task<std::vector<Receipt>> HeldPurchases() = 0;
    /// False when the channel still holds the purchase.
    virtual Task<bool> Consume(std::string reference) = 0;

    /// Runs when a delayed payment has come through.
    std::function<void()> onLatePayment;
};

}  // namespace engine
