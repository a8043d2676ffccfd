/*
 * Schedules local reminders on two channels. Elixir has its own channel and is replaced on each
 * request, while the others pass through RemindAt, which remembers what it has scheduled and skips
 * repeats. Both ways check the player's setting first and end in Schedule.
 */
#include "game/slot/outside/notifier.h"

#include "engine/ports/notifications.h"

namespace game {
namespace {

using Channel = engine::NotificationChannel;

Channel NotifChanelElixir() {
    return {"notif_elixir", "elixirFull", "elixir capacity is full", Channel::Importance::High};
}

Channel NotifChanelDailyGift() {
    return {"notif_gift", "dailyGiftOpen", "daily gift was opened", Channel::Importance::High};
}

}  // namespace

void Notifier::SendNotificationElixir(int hours) {
    // Runs whatever the setting is, so a request made with notifications off still cancels the
    // earlier reminder. Schedule registers the channel again.
    CancelNotificationElixir();
    if (Enabled()) Schedule(NotifChanelElixir(), Text("notifyDes1"), "icon_2", std::chrono::hours(hours));
}

void Notifier::CancelNotificationElixir() {
    runtime.ports.notifications->DeleteChannel(NotifChanelElixir().id);
}

void Notifier::SendNotificationDGift(int hours) {
    RemindAt(Now().AddHours(hours), Text("notifyDes2"));
}

void Notifier::SendNotificationSideLeague(DateTime fireTime) {
    RemindAt(fireTime, Text("notifyDes3"));
}

void Notifier::SendNotificationLeagueStart(DateTime fireTime, std::string_view leagueName) {
    RemindAt(fireTime, fmt::format("{} {} {}", Text("notifyDes6"), leagueName, Text("notifyDes7")));
}

void Notifier::SendNotificationSideTeamMine(DateTime fireTime) {
    RemindAt(fireTime, Text("notifyDes8"));
}

void Notifier::CancelAll() {
    runtime.ports.notifications->CancelScheduled();
    // Forgetting the entries lets the same reminders be scheduled again once notifications are
    // back on.
    scheduled.clear();
}

void Notifier::RemindAt(DateTime fireTime, std::string text) {
    // Callers that count in whole hours name a slightly different time each time that they ask.
    const auto same = [&](const auto& entry) {
        // With equal texts, 10:00 and 10:40 are the same reminder, and 10:00 and 11:00 are two.
        // Since the text counts, reminders for leagues with different names do not displace each
        // other.
        return entry.second == text && std::abs((entry.first - fireTime).TotalHours()) < 1;
    };
    if (!Enabled() || std::ranges::any_of(scheduled, same)) return;
    // Copies the text, which the next line moves away.
    scheduled.emplace_back(fireTime, text);
    // The device takes a delay, so the instant is measured against Now().
    Schedule(NotifChanelDailyGift(), std::move(text), "icon_1", fireTime - Now());
}

void Notifier::Schedule(const Channel& channel, std::string text, std::string icon, TimeSpan delay) {
    engine::Notifications& notifications = *runtime.ports.notifications;
    notifications.RegisterChannel(channel);
    notifications.Schedule({channel.id, Text("tollbriskTitle1"), std::move(text), std::move(icon),
                            std::chrono::seconds(delay.WholeSeconds())});
}

}  // namespace game
