#pragma once

#include "game/core/record.h"
#include "game/slot/reward.h"

namespace game {

/// All that is needed to grant a purchase. It is saved before the payment, so it holds whatever happens afterwards.
struct Order {
    RECORD(Order,
        Field(int, index),  // in the catalogue
        Field(std::vector<Reward>, goods),  // paid and shown by the store
        Field(std::string, seller),  // whose handler runs at the grant; empty when the goods are all
        Field(std::string, payload))  // for that handler
};

enum class PaymentRoute { StoreChannel, ChargeCredit };

/// The proof of a payment that the server checks before it counts what the payment bought.
struct StoreReceipt {
    RECORD(StoreReceipt,
        Field(std::string, channel),  // that vouches for it, as the server names it
        Field(std::string, player),
        Field(std::string, product),
        Field(std::string, order),
        Field(std::string, signature))
};

/// An order on its way through the store.
struct Purchase {
    RECORD(Purchase,
        Field(int64_t, id),
        Field(Order, order),
        Field(std::string, productId),
        Field(double, price),  // of one payment
        Field(std::vector<PaymentRoute>, payments),  // two for a multiplied purchase
        Field(int, multipleNumber),  // of the goods; 0 until that is decided
        Field(std::string, reference),  // of its first payment through the channel
        Field(StoreReceipt, receipt),  // of that payment
        // Declared to the server by another save of the account, which lacks it here: granted once, and its
        // marathon count left to that save's
        Field(bool, handedOver),
        // For a purchase paid with credit, the id by which the server knows its payment, drawn as it is booked; a
        // channel's payment is known by its order, the reference
        Field(std::string, payment),
        // The orders under which the server holds its payments, one for each, in their order
        Field(std::vector<std::string>, orders),
        // Of a purchase handed over, how many of its first payments the other save made; 0 for all of them
        Field(int, handedPayments))
};

}  // namespace game
