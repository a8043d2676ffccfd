#include "server/gateway/id_tokens.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sodium/utils.h>

#include <jwt/jwt.hpp>

#include "server/database/process.h"
#include "server/gateway/body.h"
#include "server/gateway/refusal.h"

namespace server {
namespace {

constexpr const char* kStandInIssuer = "tollbrisk-stand-in";
constexpr size_t kKeyBits = 2048;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

[[noreturn]] void Refuse(const std::string& reason) {
    throw Refusal(Status::Unauthorized, "invalid ID token: " + reason);
}

// The buffer reads the text in place without copying it, so the text must outlive it.
Buffer BufferOf(std::string_view text) {
    return {BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free};
}

// The writer returns 1 on success, as OpenSSL's PEM writers do. The text is copied out before the
// buffer that owns it is freed.
template <class Writer>
std::string Written(Writer write) {
    const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
    if (!buffer || write(buffer.get()) != 1) throw std::runtime_error("a key could not be written");
    char* text = nullptr;
    const auto size = static_cast<size_t>(BIO_get_mem_data(buffer.get(), &text));
    return {text, size};
}

/// The public keys of a PEM text, bare or in certificates.
std::vector<Key> KeysIn(const std::string& pem) {
    std::vector<Key> keys;
    // The PEM readers skip blocks of other kinds, so each kind gets its own pass from the start of
    // the text.
    for (const Buffer text = BufferOf(pem); X509* certificate = PEM_read_bio_X509(text.get(), {}, {}, {});) {
        if (EVP_PKEY* key = X509_get_pubkey(certificate)) keys.emplace_back(key, EVP_PKEY_free);
        X509_free(certificate);
    }
    for (const Buffer text = BufferOf(pem); EVP_PKEY* key = PEM_read_bio_PUBKEY(text.get(), {}, {}, {});) {
        keys.emplace_back(key, EVP_PKEY_free);
    }
    // Each loop ends on a failed read, which leaves an error in the thread's queue for later
    // OpenSSL calls to stumble on.
    ERR_clear_error();
    return keys;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Decoded(std::string_view base64) {
    std::string bytes(base64.size() + 1, '\0');
    size_t size = 0;
    // With no end pointer given, a stray character or "=" padding anywhere makes the decoding fail
    // instead of cutting it short.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), base64.data(), base64.size(),
                          nullptr, &size, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
        Refuse("malformed");
    }
    bytes.resize(size);
    return bytes;
}

// Always as RS256: the token's header has no say in how it is checked.
bool IsSignedByAny(std::string_view token, const std::vector<Key>& keys) {
    // For "h.p.s" the content is "h.p" and the signature "s". Verify has made sure of the dots.
    const std::string_view content = token.substr(0, token.rfind('.'));
    const std::string signature = Decoded(token.substr(content.size() + 1));
    const bool verified = std::ranges::any_of(keys, [&](const Key& key) {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> check(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        return check && EVP_DigestVerifyInit(check.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
               EVP_DigestVerify(check.get(), Bytes(signature), signature.size(), Bytes(content), content.size()) == 1;
    });
    ERR_clear_error();
    return verified;
}

Json ClaimsOf(std::string_view token) {
    // In "aa.bbb.cc" first is 3 and the last dot is at 6, so three characters are decoded.
    const size_t first = token.find('.') + 1;
    return ParseObject(Decoded(token.substr(first, token.rfind('.') - first)));
}

/// Providers name themselves with the scheme or without it.
bool NamesIssuer(const Json& claim, const std::string& issuer) {
    return claim.is_string() && (claim == issuer || "https://" + claim.get<std::string>() == issuer);
}

}  // namespace

KeyPair KeyPair::Generate() {
    const Key key(EVP_RSA_gen(kKeyBits), EVP_PKEY_free);
    if (!key) throw std::runtime_error("a key could not be made");
    return {Written([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), {}, {}, 0, {}, {}); }),
            Written([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key.get()); })};
}

IdTokens::IdTokens(Store& store, IdentityOptions given) : store(store), options(std::move(given)) {
    // A file without keys stops construction. Later, when it is read anew for each token, it would
    // only make the provider's tokens fail.
    if (!options.keyFile.empty() && KeysIn(ReadFile(options.keyFile)).empty()) {
        throw std::runtime_error(options.keyFile + " holds no public key");
    }
}

IdTokens::Identity IdTokens::Verify(const std::string& token) {
    if (std::ranges::count(token, '.') != 2) Refuse("malformed");
    const std::string issuer = SignerOf(token);
    const Json claims = ClaimsOf(token);
    if (!NamesIssuer(Field(claims, "iss"), issuer)) Refuse("wrong issuer");
    if (Field(claims, "aud") != options.audience) Refuse("wrong audience");
    const Json& expiry = Field(claims, "exp");
    // There is no leeway: an expiry of 1000 passes at 999 and is refused at 1000.
    if (!expiry.is_number_integer() || expiry <= store.NowSeconds()) Refuse("expired");
    // Only the JSON value true will do, not the string "true".
    if (Field(claims, "email_verified") != true) Refuse("the address is not confirmed");
    return {TextField(claims, "sub"), TextField(claims, "email"), expiry.get<int64_t>()};
}

// Audience and expiry are taken as given, so the result passes Verify only if they meet its
// checks.
std::string IdTokens::IssueStandIn(const Identity& identity, const std::string& audience) {
    if (!options.standInIssuer) throw Refusal(Status::NotFound, "this server issues no test identities");
    jwt::jwt_object token{jwt::params::algorithm("RS256"), jwt::params::secret(StandInKeys().privateKey)};
    token.add_claim("iss", kStandInIssuer).add_claim("aud", audience).add_claim("exp", identity.expiry);
    token.add_claim("sub", identity.subject).add_claim("email", identity.email).add_claim("email_verified", true);
    return token.signature();
}

std::string IdTokens::SignerOf(std::string_view token) {
    // Read each time, because providers change their keys every few days.
    if (!options.keyFile.empty() && IsSignedByAny(token, KeysIn(ReadFile(options.keyFile)))) return options.issuer;
    if (options.standInIssuer && IsSignedByAny(token, KeysIn(StandInKeys().publicKey))) return kStandInIssuer;
    Refuse("bad signature");
}

const KeyPair& IdTokens::StandInKeys() {
    // Concurrent first callers wait for one pair, and if making it throws, the next call tries
    // again.
    std::call_once(standInMade, [this] { standInKeys = KeyPair::Generate(); });
    return standInKeys;
}

}  // namespace server
