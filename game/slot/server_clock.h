#pragma once

#include "game/slot/manager.h"

namespace game {

/// Reads the server's time every 15 s, starts the timed features on the first good reading, and shows the
/// connection error for as long as there is none.
class ServerClock : public Manager {
public:
    explicit ServerClock(slotManager& hub) : Manager(hub, "ServerClock") {}

    bool HasReading() const { return serverDateTime != DateTime::Min(); }
    DateTime LastReading() const { return serverDateTime; }
    /// The last reading and the time that has passed since, for labels that tick. Rules go by LastReading.
    DateTime Estimate() const;
    engine::Task<> FirstReading() const;
    /// Takes a reading now, unless one is under way.
    void GetTimer();
    /// Runs after each good reading, which may have moved the clock either way by any length.
    void OnReading(std::function<void()> listener) { readingListeners.push_back(std::move(listener)); }

    void ShowConnectionError();
    void OnAwake() override { Start(TimePeriodCycle()); }

private:
    engine::Task<> TimePeriodCycle();
    engine::Task<> Read();
    /// None for an answer that is no time. Throws when the call fails.
    engine::Task<std::optional<DateTime>> GetServerTimeAsync();
    void OtherProcessCall();
    void ReStartError();
    void QuitAppForce();

    DateTime serverDateTime;
    engine::Duration readAt;
    std::vector<std::function<void()>> readingListeners;
    engine::TaskHandle reading;

    ui::Screen ConnetionErrorPanel{*this, "ConnetionErrorPanel", "slot/ConnectionError", ui::Layer::Alert};
    ui::Button retryButton{ConnetionErrorPanel, "retryButton", [this] { GetTimer(); }};
    ui::Button restartButton{ConnetionErrorPanel, "restartButton", [this] { ReStartError(); }};
    ui::Button quitButton{ConnetionErrorPanel, "quitButton", [this] { QuitAppForce(); }};
};

}  // namespace game
