#pragma once

#include "game/social/teams/team_views.h"

namespace game {

/// The list of the strongest teams, for a player who looks for one.
class TeamSearch : public Manager {
public:
    explicit TeamSearch(slotManager& hub);

    /// When the list cannot be read, the panel opens with the rows that it had.
    engine::Task<> OpenSearchTeamPanel();
    void Hide() { topTeamPanel.Hide(); }

private:
    struct PartyItem : TeamHeader {
        using TeamHeader::TeamHeader;
        ui::Button openButton{*this, "openButton"};
    };

    void Fill(const std::vector<PartyData>& topTeamList);

    ui::Dialog topTeamPanel{*this, "topTeamPanel", "social/teams/Search"};
    ui::List<PartyItem> teamItemList{topTeamPanel, "teamItemList"};
    ui::Button createButton{topTeamPanel, "createButton"};
};

}  // namespace game
