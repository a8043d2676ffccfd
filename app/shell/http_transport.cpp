/*
 * Carries HTTP calls and realtime sockets over Qt's network classes and turns their signals into
 * completions that coroutines await. Addresses pass SafeUrl before a request is built from them.
 * Send picks one of two access managers by the request's method and by whether the kept connection
 * is busy; Connect hands out a socket once it has opened.
 */
#include "app/shell/http_transport.h"

#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>

namespace app {
namespace {

// Limits both the opening of a socket and a stalled HTTP transfer.
constexpr auto patience = 20s;
/// How long a connection of calls that came together outlives its last answer, in seconds.
constexpr int overflowLinger = 2;

bool IsLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QUrl SafeUrl(const std::string& text) {
    const QUrl url(QString::fromStdString(text));
    if (!HttpTransport::IsSafe(url)) throw engine::NetworkError("refusing plain HTTP to " + url.host().toStdString());
    return url;
}

std::exception_ptr Failure(const QString& reason) {
    return std::make_exception_ptr(engine::NetworkError(reason.toStdString()));
}

class WebSocket : public engine::Socket {
public:
    WebSocket(QUrl url, const engine::Headers& headers) {
        QObject::connect(&socket, &QWebSocket::connected, [this] { opened.Set(true); });
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Deliver(text.toStdString()); });
        // The unconnected state is reached when an attempt fails and also when an open connection
        // ends, so both the one awaiting the opening and the socket's user are told.
        QObject::connect(&socket, &QWebSocket::stateChanged, [this](QAbstractSocket::SocketState state) {
            if (state != QAbstractSocket::UnconnectedState) return;
            opened.Fail(Failure(socket.errorString()));
            Lose();
        });
        // The socket is the timer's context, so the callback cannot run after the socket is gone.
        QTimer::singleShot(patience, &socket, [this] { opened.Fail(Failure("timed out")); });
        // SafeUrl has let through only https and http, so whatever is not https here is http.
        url.setScheme(url.scheme() == "https" ? "wss" : "ws");
        QNetworkRequest request(url);
        for (const auto& [name, value] : headers) {
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
        socket.open(request);
    }
    // Closing the connection during destruction could still emit stateChanged, whose handler would
    // call into an object that is being torn down.
    ~WebSocket() override { socket.disconnect(); }

    void Send(std::string text) override { socket.sendTextMessage(QString::fromStdString(text)); }

    const engine::Completion<bool> opened;

private:
    QWebSocket socket;
};

}  // namespace

HttpTransport::HttpTransport(const std::string& serverUrl)
    : serverIsLocal(IsLoopback(QUrl(QString::fromStdString(serverUrl)))) {
    // Redirects stay within the origin, so the request's headers are not carried to another host.
    // Replies delete themselves after they finish, which is why Send does not.
    for (QNetworkAccessManager* network : {&steady, &overflow}) {
        network->setTransferTimeout(std::chrono::milliseconds(patience).count());
        network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        network->setAutoDeleteReplies(true);
    }
}

bool HttpTransport::IsSafe(const QUrl& url) {
    return url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url));
}

bool HttpTransport::Reachable() const {
    if (serverIsLocal) return true;
    // Addresses of a home network count as global here, so this tells that some network is there,
    // not that the server answers.
    const auto addresses = QNetworkInterface::allAddresses();
    return std::any_of(addresses.begin(), addresses.end(),
                       [](const QHostAddress& address) { return address.isGlobal(); });
}

engine::Task<engine::HttpResponse> HttpTransport::Send(engine::HttpRequest request) {
    QNetworkRequest outgoing(SafeUrl(request.url));
    if (!request.body.empty()) outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto& [name, value] : request.headers) {
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    const bool isFile = request.method == "GET";
    // Of two POSTs sent together, the first takes the steady connection and the second the
    // overflow; a GET takes the overflow even when the steady one is idle.
    const bool kept = !isFile && !steadyBusy;
    if (!kept) outgoing.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, overflowLinger);
    QNetworkAccessManager& network = kept ? steady : overflow;
    QNetworkReply* reply =
        isFile ? network.get(outgoing)
               : network.sendCustomRequest(outgoing, request.method.c_str(), QByteArray::fromStdString(request.body));
    if (kept) {
        // The signal also comes after errors and timeouts, so the flag cannot stay set. This
        // handler is connected before the one that completes the answer and so runs first: a
        // caller that resumes and sends its next call at once finds the steady connection free.
        steadyBusy = true;
        QObject::connect(reply, &QNetworkReply::finished, &steady, [this] { steadyBusy = false; });
    }

    const engine::Completion<engine::HttpResponse> answer;
    QObject::connect(reply, &QNetworkReply::finished, [reply, answer] {
        // Without any response the status is 0, which fails below together with the error. A 404
        // also has an error set but is delivered as an answer, for the caller to judge.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A good status with an error is an answer that broke off.
        if (status < 400 && reply->error() != QNetworkReply::NoError) return answer.Fail(Failure(reply->errorString()));
        answer.Set({status, reply->readAll().toStdString(), reply->rawHeader("X-Ledger-Entry").toStdString()});
    });
    co_return co_await answer;
}

// The parameters are taken by value because they must live in the coroutine's frame while it is
// suspended.
engine::Task<std::unique_ptr<engine::Socket>> HttpTransport::Connect(std::string url, engine::Headers headers) {
    auto socket = std::make_unique<WebSocket>(SafeUrl(url), headers);
    co_await socket->opened;
    co_return socket;
}

}  // namespace app
