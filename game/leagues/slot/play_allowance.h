#pragma once

#include "game/core/config/league_config.h"
#include "game/leagues/slot/slot_league_profile.h"

namespace game {

/// The hours of each server day in which a league's play counts. They pass while the game is open, spinning or not.
/// Its state is "counting", "usedUp", or "waived" in the league's last 24 hours.
class PlayAllowance : public ui::Group {
public:
    PlayAllowance(const Manager& owner, ui::Place place, std::string_view name, SlotLeagueProfile::Day fields);

    void DayProcess(DateTime leagueEnd);
    void Stop();

    bool HasTimeLeft() const { return owner.Save().*fields.dayState == 1; }
    /// In its last day a league knows no limits.
    bool IsEndDay() const { return leagueEndTime - owner.Now() < 24h; }
    int DayHours() const { return SlotLeagueConfig::Read(owner.Prefs()).dayHour; }

private:
    engine::Task<> DayTimer();
    void BeginDay() const;
    void Update();
    void Tell(std::string_view tag) const;

    const Manager& owner;
    SlotLeagueProfile::Day fields;
    DateTime leagueEndTime;
    engine::TaskHandle timer;

    ui::Label capTitle{*this, "capTitle"};
    ui::Bar capText{*this, "capText"};
};

}  // namespace game
