#pragma once

#include "game/core/backend/outbox.h"
#include "game/social/teams/team_views.h"

namespace game {

/// Which team the player is in, the team icon, and the page of that team, on which chat, requests and mine sit.
class PartyManager : public Manager {
public:
    explicit PartyManager(slotManager& hub);

    void StartProcess();
    /// Opens the player's team, or the search for one.
    void TeamIconClick();
    /// The tag of what is said to a player who may not have a team yet; empty for one who may.
    std::string_view Refusal() const;

    /// Asks the server for the player's team and reads it. A failure leaves the save as it is.
    engine::Task<> FindOwnTeam();
    /// Reads the team of the save again. The player may turn out to be in none.
    engine::Task<> GetUserPartyInfo();
    void TakeOwnTeam(const PartyData& party, std::string role);
    /// The player has left the team, or deleted it: the save forgets it, and its page closes.
    void LeftTeam(const std::string& partyId);
    /// Shows the page of the team that the player has just founded or joined.
    engine::Task<> EnterTeam();
    /// The player has left, was removed, or the team is gone: forgets it and offers the others.
    engine::Task<> ExitTeam();
    /// Publishes the player's stars, rubies and looks to the team, a little later.
    void UpdateMyRowData() { Start(PublishMyRow()); }

    bool InTeam() const { return !Save().partyId.empty(); }
    /// As last read.
    const PartyData& MyPartyData() const { return myPartyData; }
    /// Marks the icon, while the player has a team.
    void SetBadge(bool wanted);

    ui::Dialog partyPanel{*this, "partyPanel", "social/teams/Team"};

private:
    engine::Task<> LoadAtStart();
    engine::Task<> OpenTeam();
    engine::Task<> PublishMyRow();
    void Published(const Outbox::Answer& answer);
    void ForgetTeam();
    void Redraw();

    PartyData myPartyData;
    bool badgeWanted = false;

    ui::Screen teamIcon;
    ui::Button iconButton{teamIcon, "iconButton", [this] { TeamIconClick(); }};
    ui::Panel iconBadge{teamIcon, "iconBadge"};

    TeamHeader header{partyPanel, "header"};
    ui::Button infoButton{partyPanel, "infoButton"};
    ui::Button requestPanelButton{partyPanel, "requestPanelButton"};
    ui::Button editTeamButton{partyPanel, "editTeamButton"};
    Outbox::Subscription rows;
};

}  // namespace game
