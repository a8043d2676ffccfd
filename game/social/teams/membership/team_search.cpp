/*
 * Lists the top teams by score and leads on from there: a row opens that team in PartyInfoPanel,
 * and the create button opens the form of TeamEditor. The list is read anew at each opening,
 * before the panel is shown.
 */
#include "game/social/teams/membership/team_search.h"

#include "game/social/teams/membership/party_info_panel.h"
#include "game/social/teams/membership/team_editor.h"
#include "game/social/teams/party_server.h"

namespace game {
namespace {

constexpr int listedTeams = 50;

}  // namespace

TeamSearch::TeamSearch(slotManager& hub) : Manager(hub, "TeamSearch") {
    createButton.onClick = [this] { Get<TeamEditor>().OpenCreatePanel(); };
}

engine::Task<> TeamSearch::OpenSearchTeamPanel() {
    try {
        Fill(co_await Get<PartyServer>().PartyGetTopTeams(listedTeams, "score"));
    } catch (const std::runtime_error& error) {
        Log("[PartyManager] RPC error: {}", error.what());
    }
    topTeamPanel.Show();
}

void TeamSearch::Fill(const std::vector<PartyData>& topTeamList) {
    Log("[PartyManager] Found {} teams.", topTeamList.size());
    teamItemList.Clear();
    for (const PartyData& party : topTeamList) {
        PartyItem& row = teamItemList.Add();
        row.Set(*this, party);
        // The id is copied, because the list of teams is gone by the time a row is clicked.
        row.openButton.onClick = [this, id = party.Id] { Get<PartyInfoPanel>().GetInfoOtherParty(id); };
    }
}

}  // namespace game
