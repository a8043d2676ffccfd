/*
 * Adds the team server, the manager and the members for membership, chat and gifts. PartyManager
 * answers for the team's start, its destination and the gate on it. TeamChat and TeamGifts are
 * published under hook types, and the gift inbox has a destination of its own.
 */
#include "app/host/rooms.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/chat/team_donations.h"
#include "game/social/teams/chat/team_requests.h"
#include "game/social/teams/gifts/gift_courier.h"
#include "game/social/teams/gifts/gift_inbox.h"
#include "game/social/teams/gifts/team_gifts.h"
#include "game/social/teams/membership/join_requests.h"
#include "game/social/teams/membership/party_info_panel.h"
#include "game/social/teams/membership/team_editor.h"
#include "game/social/teams/membership/team_membership.h"
#include "game/social/teams/membership/team_search.h"
#include "game/social/teams/mine/team_upgrade_manager.h"
#include "game/social/teams/party_manager.h"

namespace app {

using namespace game;

void AddTeams(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<PartyServer>();
    auto& team = hub.Add<PartyManager>();
    starts.Fill(Feature::Team, [&] { team.StartProcess(); });
    destinations.Fill(Destination::Team, [&] { team.TeamIconClick(); });
    // This gate covers Destination::Team alone; TeamGifts below is filled without one.
    destinations.Gate(Destination::Team, [&] { return team.Refusal(); });

    hub.Add<TeamMembership>();
    hub.Add<TeamSearch>();
    hub.Add<TeamEditor>();
    hub.Add<PartyInfoPanel>();
    hub.Add<JoinRequests>();

    scene.Provide<hooks::TeamNews>(hub.Add<TeamChat>());
    hub.Add<TeamRequests>();
    hub.Add<TeamDonations>();
    hub.Add<TeamUpgradeManager>();

    hub.Add<GiftCourier>();
    // Published as PurchaseGifts, so code that deals with purchases can reach the team's gifts
    // without depending on TeamGifts.
    scene.Provide<hooks::PurchaseGifts>(hub.Add<TeamGifts>());
    auto& inbox = hub.Add<GiftInbox>();
    destinations.Fill(Destination::TeamGifts, [&] { inbox.Open(); });
}

}  // namespace app
