#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/gateway/receipts.h"

namespace server {

constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr size_t kMaxRealtimeBytes = 4 << 10;

/// The workers that all the gateways of one machine need together. A worker serves one request at a time and waits on
/// the database for most of it, so a machine needs a few for each core that the database may use: with fewer, one
/// gateway ran out of workers with half the machine idle. Each busy worker keeps a connection of the database busy
/// too, and many times more of them than cores ran in bursts that held every commit up, so gateways that share a
/// machine share this count.
int MachineWorkers();

struct Request {
    /// "GET" or "POST".
    std::string method;
    /// Such as "/table/configs/select".
    std::string path;
    /// The header Authorization: "Bearer " and an access token, or empty.
    std::string authorization;
    /// The header X-Client-Key.
    std::string clientKey;
    std::string body;
    /// The header X-Request-Id: the sender's own id for a request that grants, counts or records something. A request
    /// with an id is carried out once, and every repeat is answered with the first answer.
    std::string requestId;
    /// The header X-Request-Letter, with such an id: the kind, lane and note of the letter of the game's outbox that
    /// the request is, as a JSON object. A settled letter is an entry of its account's ledger.
    std::string letter;
    /// The address of the peer that sent it, or empty when it came from within this process.
    std::string address;
    /// The header X-Forwarded-For, which counts only when the peer is a proxy that the options trust.
    std::string forwardedFor;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// The header X-Ledger-Entry: the entry of the account's ledger under which the request was settled, or empty.
    std::string ledgerEntry;
};

/// The one shape in which every failure is answered.
Response ErrorResponse(int status, const std::string& kind, const std::string& message);

/// Whose ID tokens prove an identity.
struct IdentityOptions {
    /// The provider's public keys or certificates, as PEM. Without it no token of the provider passes.
    std::string keyFile;
    std::string issuer = "https://accounts.google.com";
    /// The "webClientId" of the games' settings.
    std::string audience = "tollbrisk-web-client";
    /// For a local server only: anybody may then have a token for any address.
    bool standInIssuer = false;
};

struct GatewayOptions {
    /// A libpq connection string or URL of a migrated database.
    std::string database;
    /// Optionally, one of a streaming replica of it, which then serves the reads of boards.
    std::string replica;
    /// The key that requests must carry. When it is empty, any will do.
    std::string clientKey;
    /// For tests: the time of tokens and of SQL's app_now(). When it is empty, the real time.
    std::function<std::chrono::system_clock::time_point()> clock;
    IdentityOptions identity;
    /// The addresses of proxies whose X-Forwarded-For names the client's address.
    std::vector<std::string> trustedProxies;
    /// How the receipts of each store channel are checked, for the functions that act on a payment.
    ReceiptChecks receiptChecks;
    /// How often the gateway settles its counts of requests with the other gateways'; zero, only when asked (tests).
    std::chrono::milliseconds settling = std::chrono::seconds(1);
    /// Where the gateway says what the operator should know of, such as a proxy that it does not trust. When it is
    /// empty, the standard error.
    std::function<void(const std::string&)> warn;
};

/// One client's realtime connection, without the socket. It must not outlive its gateway.
class RealtimeSession {
public:
    virtual ~RealtimeSession() = default;

    /// Takes a message from the client.
    virtual void Send(const std::string& text) = 0;

    /// The messages for the client since the last call, with every row committed before this one.
    /// Costs a round trip to the database while there is a subscription.
    virtual std::vector<std::string> Poll() = 0;
};

/// The whole protocol of the backend, without sockets. Any number of threads may use it at once.
class Gateway {
public:
    /// Takes a message for a realtime client. It is called on any thread, and must not call back into the gateway.
    using Sink = std::function<void(std::string)>;

    explicit Gateway(GatewayOptions options);
    ~Gateway();

    /// Never throws: a failure is a response.
    Response Handle(const Request& request);

    /// Whether a client that sends this key may be served at all.
    bool KnowsClient(const std::string& clientKey) const;

    /// A realtime connection for a client that sent this key, or none for an unknown client. With a sink, messages
    /// are pushed to it instead of waiting for Poll, and rows arrive through PumpRealtime. When the account or the
    /// device that it signed in with is banned or deleted, the session says so and calls `hangUp`, on any thread, so
    /// that the socket closes once that last message is out.
    std::unique_ptr<RealtimeSession> OpenRealtime(const std::string& clientKey, Sink sink = {},
                                                  std::function<void()> hangUp = {});

    /// Waits at most so long for new rows, and hands them to their subscribers. For one thread to call in a loop.
    void PumpRealtime(std::chrono::milliseconds patience);

    /// Settles the counts of requests with the other gateways' now, as it does at every `settling`.
    void SettleCounts();
    /// Reads the operator's limits now, as every settling does: an edit of them holds on every gateway from its next
    /// settling.
    void ReadLimits();

private:
    class Services;
    std::unique_ptr<Services> services;
};

}  // namespace server
