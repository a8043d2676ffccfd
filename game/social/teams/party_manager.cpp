/*
 * Keeps the player's team membership in step between the server, the save and the screen. The
 * partyId in the save decides whether there is a team: TakeOwnTeam fills it after a successful
 * read, ForgetTeam clears it, and both end in Redraw. The server reads are coroutines, so the save
 * can change while they wait, and they compare the id before and after. The player's own row goes
 * the other way: it is posted after a delay, and Published takes the new totals from the answer.
 */
#include "game/social/teams/party_manager.h"

#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/chat/team_requests.h"
#include "game/social/teams/gifts/gift_courier.h"
#include "game/social/teams/gifts/gift_inbox.h"
#include "game/social/teams/membership/join_requests.h"
#include "game/social/teams/membership/party_info_panel.h"
#include "game/social/teams/membership/team_editor.h"
#include "game/social/teams/membership/team_search.h"
#include "game/social/teams/mine/team_upgrade_manager.h"
#include "game/social/teams/party_server.h"

namespace game {
namespace {

constexpr int firstTeamVillage = 5;
constexpr int iconOrder = 10;
constexpr auto startDelay = 5s;
constexpr auto publishDelay = 9s;

}  // namespace

PartyManager::PartyManager(slotManager& hub)
    : Manager(hub, "PartyManager"),
      teamIcon(*this, "teamIcon", "social/teams/Icon", Get<MainPages>().cornerIcons, iconOrder),
      rows(Get<PartyServer>().Read("party_update_member_and_totals",
                                   [this](const auto&, const auto& answer) { Published(answer); })) {
    infoButton.onClick = [this] { Get<PartyInfoPanel>().GetInfoMyParty(); };
    requestPanelButton.onClick = [this] { Get<JoinRequests>().GetRequest(); };
    editTeamButton.onClick = [this] { Get<TeamEditor>().EditPanelOpen(); };
    partyPanel.onShown = [this] { Redraw(); };
}

void PartyManager::StartProcess() {
    Get<TeamUpgradeManager>().StartBox();
    Get<TeamRequests>().CheckButtonTimers();
    Get<GiftCourier>().Resume();
    Start(LoadAtStart());
}

// Players below village 5 skip the team part but still get their gift list. FindOwnTeam handles
// runtime errors itself, so such a failure does not keep the gifts from loading.
engine::Task<> PartyManager::LoadAtStart() {
    if (Save().VillageNumber >= firstTeamVillage) {
        teamIcon.Show();
        Redraw();
        co_await engine::RealTime(startDelay);
        co_await FindOwnTeam();
    }
    co_await Get<GiftInbox>().GetDonateList();
}

void PartyManager::TeamIconClick() {
    if (!Get<MainPages>().Free()) return;
    if (const std::string_view refusal = Refusal(); !refusal.empty()) return MessageSet(Text(refusal));
    Get<SpinTurn>().StopAutoSpin();
    PlaySound("open");
    Start(OpenTeam());
}

std::string_view PartyManager::Refusal() const {
    return Save().VillageNumber < firstTeamVillage ? "teamPopUp1" : "";
}

// The loading cover stays until the coroutine ends. InTeam is asked anew because FindOwnTeam and
// GetUserPartyInfo can both change the answer; a player who turns out to have no team is taken to
// the search.
engine::Task<> PartyManager::OpenTeam() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    if (!InTeam()) co_await FindOwnTeam();
    if (InTeam()) {
        partyPanel.Show();
        // The chat comes first, so that the members of a deleted team get to read its notice.
        co_await Get<TeamChat>().GetPartyChatMessages();
        if (Get<TeamChat>().ShowsDeletion()) co_return;
        co_await GetUserPartyInfo();
    }
    if (!InTeam()) co_await ExitTeam();
}

engine::Task<> PartyManager::FindOwnTeam() {
    try {
        // A copy, since a reference would follow the save, and the comparison below could not
        // notice a team founded, joined or left during the wait.
        const std::string before = Save().partyId;
        const std::string partyId = co_await Get<PartyServer>().GetUserActivePartyId();
        if (Save().partyId != before) co_return;
        if (partyId.empty()) {
            Log("User is not in any active team.");
            ForgetTeam();
            co_return;
        }
        Log("User is in team: {}", partyId);
        // The id goes in first because GetUserPartyInfo sends the one in the save to the server.
        Save().partyId = partyId;
        co_await GetUserPartyInfo();
        // Runs on by itself; if the read above has just found no team, PublishMyRow sees that
        // after its delay and posts nothing.
        UpdateMyRowData();
    } catch (const std::runtime_error& error) {
        Log("❌ error to get user active party ID: {}", error.what());
    }
}

engine::Task<> PartyManager::GetUserPartyInfo() {
    try {
        const std::string asked = Save().partyId;
        const PartyUserInfoResult info = co_await Get<PartyServer>().GetUserPartyInfo();
        if (Save().partyId != asked) co_return;
        if (info.Exists && !info.Party.IsDeleted) {
            TakeOwnTeam(info.Party, info.UserRole);
        } else {
            Log("Party not found or user is not a member.");
            ForgetTeam();
        }
    } catch (const std::runtime_error& error) {
        Log("❌ error to get user party info: {}", error.what());
    }
}

void PartyManager::TakeOwnTeam(const PartyData& party, std::string role) {
    // The save must hold the new name and logo before Redraw, which copies them from there into
    // myPartyData and would otherwise put the old ones back.
    myPartyData = party;
    Save().partyId = party.Id;
    Save().partyName = party.Name;
    Save().partyLogoIndex = party.LogoIndex;
    Save().partyRole = std::move(role);
    Redraw();
}

// An id other than the one in the save changes nothing, so late news of an old team cannot wipe a
// newer one.
void PartyManager::LeftTeam(const std::string& partyId) {
    if (Save().partyId == partyId) ForgetTeam();
}

void PartyManager::ForgetTeam() {
    myPartyData = {};
    Save().partyId.clear();
    Save().partyName.clear();
    Save().partyRole.clear();
    partyPanel.Hide();
    Get<TeamChat>().ClearChatItems();
    Redraw();
}

// Not a coroutine itself: the panels change during the call, and the caller is left to await the
// chat's task.
engine::Task<> PartyManager::EnterTeam() {
    Get<TeamSearch>().Hide();
    Get<PartyInfoPanel>().Hide();
    partyPanel.Show();
    return Get<TeamChat>().GetPartyChatMessages();
}

engine::Task<> PartyManager::ExitTeam() {
    ForgetTeam();
    Get<PartyInfoPanel>().Hide();
    return Get<TeamSearch>().OpenSearchTeamPanel();
}

// The row is built when the wait is over, so it carries the stars and rubies of that moment.
engine::Task<> PartyManager::PublishMyRow() {
    co_await engine::RealTime(publishDelay);
    if (InTeam()) Get<PartyServer>().UpdateMemberAndTotals();
}

void PartyManager::Published(const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("❌ Error: {}", answer.refusal->what());
    const auto totals = FromJson<PartyTotalsResult>(answer.body);
    Log("✅ Party updated! Score: {}, Ruby: {}", totals.PartyScore, totals.PartyRuby);
    myPartyData.Score = totals.PartyScore;
    myPartyData.Ruby = totals.PartyRuby;
    Redraw();
}

// The wish is remembered without a team too, and the badge then appears at the first Redraw after
// one is found.
void PartyManager::SetBadge(bool wanted) {
    badgeWanted = wanted;
    Redraw();
}

void PartyManager::Redraw() {
    // Until the server has answered, the save knows enough for a heading.
    myPartyData.Name = Save().partyName;
    myPartyData.LogoIndex = Save().partyLogoIndex;
    header.Set(*this, myPartyData);
    requestPanelButton.SetShown(IsOfficer(Save().partyRole));
    editTeamButton.SetShown(IsOfficer(Save().partyRole));
    iconButton.SetPicture(InTeam() ? TeamLogoPicture(Save().partyLogoIndex) : "team/mates");
    iconBadge.SetShown(badgeWanted && InTeam());
}

}  // namespace game
