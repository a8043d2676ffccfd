/*
 * Judges receipts of store channels and writes the outcome as JSON. Verdict finds the check
 * registered for the receipt's channel and asks it. SignedReceipts answers by signing the
 * receipt's parts again with its own key and comparing the result with the signature that came
 * along.
 */
#include "server/gateway/receipts.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/gateway/body.h"

namespace server {

SignedReceipts::SignedReceipts(std::string key) : key(std::move(key)) {
    // Reads the member, because the parameter of the same name has been moved from.
    if (this->key.empty()) throw std::invalid_argument("a receipt key may not be empty");
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string SignedReceipts::Sign(const std::string& key, const Receipt& receipt) {
    // The parts are joined with a byte that none of them may hold, so that no two receipts sign the same text.
    const std::string text = fmt::format("{}\n{}\n{}", receipt.player, receipt.product, receipt.order);
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    crypto_auth_hmacsha256_final(&state, mac.data());
    // Each of the 32 bytes gives two digits, 0x0a as "0a", so the text is 64 characters long.
    return fmt::format("{:02x}", fmt::join(mac, ""));
}

bool SignedReceipts::Genuine(const Receipt& receipt) const {
    const auto holdsNewline = [](const std::string& part) { return part.find('\n') != std::string::npos; };
    // Otherwise player "a\nb" with product "c" would sign the same text as player "a" with product
    // "b\nc".
    if (holdsNewline(receipt.player) || holdsNewline(receipt.product) || holdsNewline(receipt.order)) return false;
    const std::string expected = Sign(key, receipt);
    // The sizes are compared first because sodium_memcmp reads expected.size() bytes of both.
    return receipt.signature.size() == expected.size() &&
           sodium_memcmp(receipt.signature.data(), expected.data(), expected.size()) == 0;
}

std::string Verdict(const ReceiptChecks& checks, const Receipt& receipt) {
    const auto check = checks.find(receipt.channel);
    const char* verdict = "unchecked";
    // A channel registered with a null check also stays "unchecked". What Genuine throws goes on
    // to the caller.
    if (check != checks.end() && check->second) verdict = check->second->Genuine(receipt) ? "genuine" : "forged";
    return Dump({{"channel", receipt.channel},
                 {"player", receipt.player},
                 {"product", receipt.product},
                 {"order", receipt.order},
                 {"verdict", verdict}});
}

}  // namespace server
