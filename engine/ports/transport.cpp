/*
 * Queues incoming texts for a reader: Deliver and Lose wake Receive, which empties the queue
 * before it reports the loss.
 */
#include "engine/ports/transport.h"

namespace engine {

Task<std::optional<std::string>> Socket::Receive() {
    while (inbox.empty()) {
        if (lost) co_return std::nullopt;
        // Replaces a completion that an earlier delivery may already have set.
        const Completion<bool> next = news = {};
        co_await next;
    }
    std::string text = std::move(inbox.front());
    inbox.pop_front();
    co_return text;
}

void Socket::Deliver(std::string text) {
    inbox.push_back(std::move(text));
    news.Set(true);
}

void Socket::Lose() {
    lost = true;
    news.Set(true);
}

}  // namespace engine
