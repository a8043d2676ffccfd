#pragma once

#include <QNetworkAccessManager>

#include "engine/ports/transport.h"

namespace app {

/// The real network. Plain HTTP goes to this machine only, since requests carry the player's credentials.
///
/// A game holds one kept-alive connection to its server beside the realtime socket, since a server runs out of
/// descriptors long before it runs out of anything else. Calls go over it one at a time; one that comes while another
/// is on its way there, and any file, goes at once over a connection that is closed soon after its last answer, so
/// that nothing the player waits for waits behind something else.
class HttpTransport : public engine::Transport {
public:
    explicit HttpTransport(const std::string& serverUrl);

    bool Reachable() const override;
    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;
    engine::Task<std::unique_ptr<engine::Socket>> Connect(std::string url, engine::Headers headers) override;

    /// HTTPS to any host, or HTTP to a loopback address.
    static bool IsSafe(const QUrl& url);

private:
    /// The one that is kept.
    QNetworkAccessManager steady;
    /// Its connections close soon after their last answer.
    QNetworkAccessManager overflow;
    bool steadyBusy = false;
    bool serverIsLocal;
};

}  // namespace app
