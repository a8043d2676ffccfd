#pragma once

#include "game/slot/manager.h"

namespace engine {
struct NotificationChannel;
}

namespace game {

/// Schedules the reminders that the device shows by itself, unless the player has switched them off.
/// A `fireTime` is an instant of the server's clock, and asking for the same reminder again schedules it once.
class Notifier : public Manager {
public:
    explicit Notifier(slotManager& hub) : Manager(hub, "Notifier") {}

    /// The elixir is full. It replaces an earlier reminder of that.
    void SendNotificationElixir(int hours);
    void CancelNotificationElixir();
    /// The daily wheel can be turned.
    void SendNotificationDGift(int hours);
    /// A side league's free entry is ready.
    void SendNotificationSideLeague(DateTime fireTime);
    void SendNotificationLeagueStart(DateTime fireTime, std::string_view leagueName);
    void SendNotificationSideTeamMine(DateTime fireTime);
    void CancelAll();

private:
    void RemindAt(DateTime fireTime, std::string text);
    void Schedule(const engine::NotificationChannel& channel, std::string text, std::string icon, TimeSpan delay);
    bool Enabled() const { return Prefs().GetInt("pNotifState") == 0; }

    std::vector<std::pair<DateTime, std::string>> scheduled;
};

}  // namespace game
