#pragma once

#include <QNetworkAccessManager>

#include "engine/ports/transport.h"

namespace app {

/// The real network. Plain HTTP goes to this machine only, since requests carry the player's credentials.
class HttpTransport : public engine::Transport {
public:
    explicit HttpTransport(const std::string& serverUrl);

    bool Reachable() const override;
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;
    engine::Task<std::unique_ptr<engine::Socket>> Connect(std::string url, engine::Headers headers) override;

    /// HTTPS to any host, or HTTP to a loopback address.
    static bool IsSafe(const QUrl& url);

private:
    QNetworkAccessManager network;
    bool serverIsLocal;
};

}  // namespace app
