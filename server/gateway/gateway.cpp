#include "server/gateway/gateway.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cctype>

#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "server/gateway/accounts.h"
#include "server/gateway/realtime.h"
#include "server/gateway/refusal.h"
#include "server/gateway/statements.h"

namespace server {

int MachineWorkers() {
    constexpr int kPerCore = 4, kFewest = 16;
    return std::max(kFewest, kPerCore * static_cast<int>(std::thread::hardware_concurrency()));
}

namespace {

/// The pieces of a path between its slashes.
using Route = std::vector<std::string>;

/// Functions that only read a board.
const std::set<std::string, std::less<>> kBoardReads = {"get_leaderboard_with_user", "get_user_leaderboard_row"};

bool IsPlainName(std::string_view name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, allowed);
}

/// A function that acts on a payment takes the payment's receipt under this name.
constexpr const char* kReceiptParameter = "p_receipt";

Receipt ReceiptOf(const Json& value) {
    const auto text = [&](const char* key) {
        const Json& field = Field(value, key);
        return field.is_null() ? std::string() : TextOf(field, key);
    };
    return {text("channel"), text("player"), text("product"), text("order"), text("signature")};
}

/// What the ledger keeps of a letter of the game's outbox: its kind, and its lane and note as the game gave them. A
/// letter that says that its body is private, such as a claim with bank details, is kept without it.
Store::Letter LetterOf(const Request& request) {
    constexpr size_t kLongestLetter = 8 << 10;
    constexpr size_t kLongestKind = 128;
    if (request.letter.size() > kLongestLetter) throw Refusal(Status::TooLarge, "the letter is too large");
    const Json letter = ParseObject(request.letter);
    RequireOnlyKeys(letter, {"kind", "lane", "note", "private"});
    std::string kind = TextField(letter, "kind");
    const auto printable = [](unsigned char c) { return c > ' ' && c < 0x7f; };
    if (kind.empty() || kind.size() > kLongestKind || !std::ranges::all_of(kind, printable))
        throw Refusal(Status::BadRequest, "not a fit letter kind");
    const Json& secret = Field(letter, "private");
    const bool keepsBody = !(secret.is_boolean() && secret.get<bool>());
    const Json kept{{"lane", Field(letter, "lane")}, {"note", Field(letter, "note")}};
    return {.kind = std::move(kind),
            .letter = Dump(kept),
            .path = request.path,
            .body = keepsBody ? std::optional(request.body) : std::nullopt};
}

Route Split(std::string_view path) {
    Route route;
    while (path.starts_with('/')) {
        path.remove_prefix(1);
        route.emplace_back(path.substr(0, path.find('/')));
        path.remove_prefix(route.back().size());
    }
    return route;
}

}  // namespace

Response ErrorResponse(int status, const std::string& kind, const std::string& message) {
    return {status, Dump({{"kind", kind}, {"message", message}})};
}

/// Routes each request to the service that its path names.
class Gateway::Services {
public:
    explicit Services(GatewayOptions options)
        : clientKey(std::move(options.clientKey)),
          trustedProxies(std::move(options.trustedProxies)),
          receiptChecks(std::move(options.receiptChecks)),
          warn(options.warn ? std::move(options.warn)
                            : [](const std::string& warning) { fmt::print(stderr, "gateway: {}\n", warning); }),
          store(options.database, std::move(options.clock), options.replica, options.settling),
          idTokens(store, std::move(options.identity)),
          realtime(options.database, store, catalogue, tokens) {}

    Response Handle(const Request& request) {
        // A failure is the request's own until a service has taken it on.
        const char* kind = "request";
        try {
            Admit(request);
            const Route route = Split(request.path);
            const Service& service = ServiceFor(request.method, route);
            const Json body = ParseObject(request.body);
            kind = service.errorKind;
            if (!std::ranges::all_of(route, IsPlainName)) throw Refusal(Status::BadRequest, "not a plain name");
            return (this->*service.handle)({request, route, body});
        } catch (const std::exception&) {
            const Refusal refusal = CurrentRefusal();
            // A limit is the sender's, whichever service it met.
            if (refusal.status == Status::TooManyRequests) kind = "request";
            return ErrorResponse(static_cast<int>(refusal.status), kind, refusal.what());
        }
    }

    Realtime& Channel() { return realtime; }
    Store& Storage() { return store; }

    bool KnowsClient(const std::string& key) const { return clientKey.empty() || key == clientKey; }

private:
    struct Call {
        const Request& request;
        const Route& route;
        const Json& body;
    };

    struct Service {
        std::string_view method;
        std::string_view name;
        size_t routeLength;
        const char* errorKind;
        Response (Services::*handle)(const Call&);
    };

    static const Service& ServiceFor(const std::string& method, const Route& route) {
        static constexpr Service kServices[] = {
            {"POST", "auth", 2, "account", &Services::HandleAccount},
            {"POST", "table", 3, "table", &Services::HandleTable},
            {"POST", "function", 2, "function", &Services::HandleFunction},
            {"GET", "storage", 4, "storage", &Services::HandleStorage},
        };
        for (const Service& service : kServices) {
            if (service.method == method && service.routeLength == route.size() && service.name == route[0])
                return service;
        }
        throw Refusal(Status::NotFound, "unknown request");
    }

    void Admit(const Request& request) const {
        if (request.body.size() > kMaxRequestBytes) throw Refusal(Status::TooLarge, "the request is too large");
        if (!KnowsClient(request.clientKey)) throw Refusal(Status::Unauthorized, "wrong client key");
    }

    /// The client's own address: the peer's, unless the peer is a trusted proxy that names the client. Such a proxy
    /// adds the address that it saw at the end of X-Forwarded-For, and what comes before that is the client's say.
    std::string AddressOf(const Request& request) const {
        if (request.forwardedFor.empty()) return request.address;
        if (std::ranges::find(trustedProxies, request.address) == trustedProxies.end()) {
            WarnOfUntrustedProxy(request.address);
            return request.address;
        }
        std::string_view last = request.forwardedFor;
        last.remove_prefix(std::min(last.size(), last.rfind(',') + 1));
        while (!last.empty() && std::isspace(static_cast<unsigned char>(last.front()))) last.remove_prefix(1);
        while (!last.empty() && std::isspace(static_cast<unsigned char>(last.back()))) last.remove_suffix(1);
        return last.empty() ? request.address : std::string(last);
    }

    /// A proxy that nobody named stands for all its clients, whose limits by address are then one.
    void WarnOfUntrustedProxy(const std::string& peer) const {
        if (warnedOfProxy.exchange(true)) return;
        warn(
            fmt::format("{} forwards requests (X-Forwarded-For) and is no trusted proxy, so every client behind it "
                        "counts as {} for the limits of an address; if it is your proxy, name it with --trusted-proxy",
                        peer, peer));
    }

    /// A guest has no id.
    Caller CallerOf(const Request& request) const {
        constexpr std::string_view kScheme = "Bearer ";
        if (request.authorization.empty()) return {.address = AddressOf(request)};
        if (!request.authorization.starts_with(kScheme)) throw Refusal(Status::Unauthorized, "expected a bearer token");
        Tokens::Bearer bearer = tokens.Verify(request.authorization.substr(kScheme.size()), Tokens::Use::Access);
        return {std::move(bearer.userId), std::move(bearer.device), AddressOf(request)};
    }

    Response HandleAccount(const Call& call) {
        const std::string& action = call.route[1];
        if (action == "sign-up") return {.body = accounts.SignUp(call.body, AddressOf(call.request))};
        if (action == "sign-in") return {.body = accounts.SignIn(call.body)};
        if (action == "refresh") return {.body = accounts.Refresh(call.body)};
        if (action == "user") return {.body = accounts.UpdateUser(CallerOf(call.request), call.body)};
        if (action == "prove") return {.body = accounts.Prove(CallerOf(call.request), call.body)};
        if (action == "test-identity") return {.body = accounts.TestIdentity(call.body)};
        throw Refusal(Status::NotFound, "unknown account request");
    }

    Response HandleTable(const Call& call) {
        const Caller caller = CallerOf(call.request);
        const auto table = catalogue.TableNamed(call.route[1]);
        const std::string& action = call.route[2];
        if (action == "insert") return Write(call, caller, InsertStatement(*table, call.body));
        if (action == "upsert") return Write(call, caller, UpsertStatement(*table, call.body));
        if (action != "select") throw Refusal(Status::NotFound, "unknown table request");
        Selection selection = SelectStatement(*table, call.body);
        return {.body = store.RunAsCaller(caller, selection.carried, std::move(selection.lookUp))};
    }

    Response HandleFunction(const Call& call) {
        Caller caller = CallerOf(call.request);
        const auto function = catalogue.FunctionNamed(call.route[1]);
        const Carried carried = CallStatement(*function, call.body);
        // A read is counted against the caller's limits without a write. A board may show a score a moment late, and
        // is read most of all: its reads may go to a replica.
        if (call.request.requestId.empty() && function->onlyReads) {
            return {.body = store.ReadAsCaller(caller, carried, Counted{call.route[1], call.request.body.size()},
                                               kBoardReads.contains(call.route[1]))};
        }
        // The function learns what the receipt proves from the gateway alone, never from what the request says.
        const Json& receipt = Field(call.body, kReceiptParameter);
        if (receipt.is_object() && std::ranges::find(function->parameters, kReceiptParameter, &Parameter::name) !=
                                       function->parameters.end()) {
            caller.receipt = Verdict(receiptChecks, ReceiptOf(receipt));
        }
        return Write(call, caller, carried);
    }

    /// Whether a request is carried out once under its id, which only a signed-in player's request may have.
    static bool IsOnce(const Call& call, const Caller& caller) {
        return !call.request.requestId.empty() && !caller.id.empty();
    }

    /// Carries out a request that may change something: once under its id, if its sender gave it one. It is counted
    /// against the sender's limits under the name of its table or function.
    Response Write(const Call& call, const Caller& caller, const Carried& carried) {
        const Counted counted{call.route[1], call.request.body.size()};
        const std::string& id = call.request.requestId;
        if (!IsOnce(call, caller)) return {.body = store.RunAsCaller(caller, carried, "{}", counted)};
        constexpr size_t kLongestId = 64;
        if (id.size() > kLongestId || !IsPlainName(id)) throw Refusal(Status::BadRequest, "not a fit request id");
        Store::Once once{id, call.request.method + " " + call.request.path + "\n" + call.request.body};
        if (!call.request.letter.empty()) once.letter = LetterOf(call.request);
        const auto answerOfFailure = [&call] {
            const Refusal refusal = CurrentRefusal();
            const int status = static_cast<int>(refusal.status);
            return Store::Answer{status, ErrorResponse(status, call.route[0], refusal.what()).body};
        };
        Store::Answer answer = store.RunOnceAsCaller(caller, once, carried, counted, answerOfFailure);
        return {.status = answer.status,
                .body = std::move(answer.body),
                .ledgerEntry = answer.entry ? std::to_string(*answer.entry) : std::string()};
    }

    Response HandleStorage(const Call& call) {
        Rows rows = store.RunAsOperator({.sql = "select bytes from private.files where bucket = $1 and path = $2",
                                         .parameters = {call.route[1], call.route[2] + "/" + call.route[3]},
                                         .raw = true});
        if (rows.empty()) throw Refusal(Status::NotFound, "no such file");
        return {.body = FirstValue(std::move(rows)), .contentType = "application/octet-stream"};
    }

    const std::string clientKey;
    const std::vector<std::string> trustedProxies;
    const ReceiptChecks receiptChecks;
    const std::function<void(const std::string&)> warn;
    mutable std::atomic<bool> warnedOfProxy = false;
    Store store;
    Tokens tokens{store};
    Catalogue catalogue{store};
    IdTokens idTokens;
    Accounts accounts{store, tokens, idTokens};
    Realtime realtime;
};

Gateway::Gateway(GatewayOptions options) : services(std::make_unique<Services>(std::move(options))) {}

Gateway::~Gateway() = default;

Response Gateway::Handle(const Request& request) {
    return services->Handle(request);
}

bool Gateway::KnowsClient(const std::string& clientKey) const {
    return services->KnowsClient(clientKey);
}

std::unique_ptr<RealtimeSession> Gateway::OpenRealtime(const std::string& clientKey, Sink sink,
                                                       std::function<void()> hangUp) {
    if (!KnowsClient(clientKey)) return nullptr;
    return services->Channel().Open(std::move(sink), std::move(hangUp));
}

void Gateway::PumpRealtime(std::chrono::milliseconds patience) {
    services->Channel().Pump(patience);
}

void Gateway::SettleCounts() {
    services->Storage().Settle();
}

void Gateway::ReadLimits() {
    services->Storage().ReadLimits();
}

}  // namespace server
