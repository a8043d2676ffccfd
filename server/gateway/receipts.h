#pragma once

#include <map>
#include <memory>
#include <string>

namespace server {

/// What a store channel's receipt says: that a player paid for a product, under an order id that the channel gives
/// no other payment.
struct Receipt {
    /// The channel as the server names it, such as "test" for the desktop's test store.
    std::string channel;
    std::string player;
    std::string product;
    std::string order;
    /// The channel's proof that it issued the receipt.
    std::string signature;
};

/// How one store channel tells its receipts from forgeries. A check that asks the store may throw when the store
/// cannot be reached: the request then settles nothing, and the game sends it again.
class ReceiptCheck {
public:
    virtual ~ReceiptCheck() = default;
    virtual bool Genuine(const Receipt& receipt) const = 0;
};

/// The channels whose receipts the server can check, by name. A receipt of any other channel counts nothing.
using ReceiptChecks = std::map<std::string, std::shared_ptr<const ReceiptCheck>, std::less<>>;

/// The channel of the desktop's test store, which signs its receipts with a key that it shares with the server.
inline constexpr std::string_view kTestStoreChannel = "test";

/// Receipts signed with HMAC-SHA256 under a shared key, over the player, the product and the order.
class SignedReceipts : public ReceiptCheck {
public:
    /// Throws for an empty key.
    explicit SignedReceipts(std::string key);

    bool Genuine(const Receipt& receipt) const override;

    /// Lowercase hex, as the test store writes it.
    static std::string Sign(const std::string& key, const Receipt& receipt);

private:
    std::string key;
};

/// What the server makes of a receipt, as the JSON object that SQL reads from the setting app.receipt: the receipt's
/// own fields and a verdict, "genuine", "forged" or "unchecked" (for a channel without a check).
std::string Verdict(const ReceiptChecks& checks, const Receipt& receipt);

}  // namespace server
