/*
 * Counts the seconds the game is open on each day into the save, and shows them against the day's
 * limit. DayProcess starts one task that ticks each second: a tick begins a new day or adds a
 * second, and Update then derives dayState from the count. HasTimeLeft reads that saved state, not
 * the clock, so what it says is as old as the last Update.
 */
#include "game/leagues/slot/play_allowance.h"

#include "game/slot/server_clock.h"

namespace game {

PlayAllowance::PlayAllowance(const Manager& owner, ui::Place place, std::string_view name,
                             SlotLeagueProfile::Day fields)
    : Group(place, name), owner(owner), fields(fields) {
    Hide();
}

void PlayAllowance::DayProcess(DateTime leagueEnd) {
    leagueEndTime = leagueEnd;
    // Cancels the timer of an earlier call; two tasks at once would count each second twice.
    Stop();
    Show();
    timer = Start(DayTimer());
}

void PlayAllowance::Stop() {
    timer.Cancel();
    Hide();
}

engine::Task<> PlayAllowance::DayTimer() {
    const auto isNewDay = [this] { return owner.Save().*fields.day != owner.Now().DayOfYear(); };
    if (isNewDay()) BeginDay();
    while (true) {
        Update();
        co_await engine::RealTime(1s);
        if (isNewDay()) {
            // Comes before BeginDay, which sets dayState to 1: until then HasTimeLeft still tells
            // how the old day ended.
            Tell(HasTimeLeft() ? fields.newDayTag : fields.freeAgainTag);
            BeginDay();
        } else if (HasTimeLeft()) {
            Increase(owner.Save().*fields.daySeconds);
        }
    }
}

void PlayAllowance::BeginDay() const {
    MainSaveData& save = owner.Save();
    save.*fields.day = owner.Now().DayOfYear();
    save.*fields.dayState = 1;
    save.*fields.daySeconds = 0;
}

void PlayAllowance::Update() {
    const TimeSpan played = std::chrono::seconds(owner.Save().*fields.daySeconds);
    const TimeSpan limit = std::chrono::hours(DayHours());
    // dayState still holds the last tick's result here, so the message comes once, at the
    // crossing. With a limit of 2 hours that is the tick that finds 7200 seconds; the next line
    // then sets the state to 0.
    if (HasTimeLeft() && played >= limit) Tell(fields.usedUpTag);
    owner.Save().*fields.dayState = played < limit ? 1 : 0;

    capText.Set(played.WholeSeconds(), limit.WholeSeconds());
    capText.SetShown(!IsEndDay());
    if (IsEndDay()) {
        SetState("waived");
        capTitle.Set(owner.Text("leagueLastDay"));
    } else if (HasTimeLeft()) {
        SetState("counting");
        capTitle.Set(owner.Text("leaguePlayedToday"));
        capText.SetText(played.CountdownText());
    } else {
        SetState("usedUp");
        capTitle.Set(owner.Text("leagueNextDay"));
        capText.SetText((owner.Now().Date() + 24h - owner.Get<ServerClock>().Estimate()).CountdownText());
    }
}

void PlayAllowance::Tell(std::string_view tag) const {
    if (!IsEndDay()) owner.MessageSet(owner.Text(tag));
}

}  // namespace game
