/*
 * Shows one team with its members and turns its buttons into requests. GetInfoParty reads the
 * team, stores it together with the gift sender, and passes the members to Fill, which draws the
 * header, the ruby bar, the rows and the lower buttons. What is drawn depends on the stored team,
 * the gift sender and the role in the save, so these must be settled first. The requests
 * themselves are made by TeamMembership, and leaving, deleting and kicking go through Confirm
 * before that.
 */
#include "game/social/teams/membership/party_info_panel.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/membership/team_membership.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"

namespace game {

PartyInfoPanel::PartyInfoPanel(slotManager& hub) : Manager(hub, "PartyInfoPanel") {
    auto& membership = Get<TeamMembership>();
    // The handler reads `party` at the click, so one handler set here serves whichever team is on
    // show by then.
    buttonJoin.onClick = [&] { Start(membership.RequestJoinParty(party)); };
    buttonLeave.onClick = [&] { Confirm(Text("teamLeaveAsk"), [&] { Start(membership.LeaveParty()); }); };
    buttonDelete.onClick = [&] { Confirm(Text("teamDeleteAsk"), [&] { Start(membership.DeleteParty()); }); };
}

engine::Task<> PartyInfoPanel::GetInfoParty(std::string partyId, GiftSender giftSender) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    PartyFullInfoResult info;
    // A failed read leaves `info` empty and so takes the same way out as a missing or deleted
    // team: a message and a hidden panel.
    try {
        info = co_await Get<PartyServer>().GetPartyFullInfo(partyId);
    } catch (const std::runtime_error& error) {
        Log("❌ error to get party full info: {}", error.what());
    }
    if (!info.Party || info.Party->IsDeleted) {
        Log("Party not found or deleted.");
        MessageSet(Text("teamNotAvailableDes"));
        co_return panel.Hide();
    }
    // Both fields are set before Fill, because IsOwnTeam compares this team's id and the buttons
    // test `sendGift`.
    party = *info.Party;
    sendGift = std::move(giftSender);
    Fill(std::move(info.Members));
    panel.BringToFront();
}

void PartyInfoPanel::Fill(std::vector<PartyMemberData> members) {
    // `me` points into `members`, so it must be used before the vector is moved into
    // SetupMemberList.
    const auto me = std::ranges::find(members, Save().uId, &PartyMemberData::UserId);
    if (IsOwnTeam() && me != members.end()) {
        Get<PartyManager>().TakeOwnTeam(party, me->Role);
        // The exchange puts the save's stars in the row and returns the old score. With 40 from
        // the server and 55 in the save, the row shows 55 and UpdateMyRowData runs; with 55 in
        // both, it does not.
        if (std::exchange(me->Score, Save().CurrentStar) != Save().CurrentStar) Get<PartyManager>().UpdateMyRowData();
    }
    header.Set(*this, party);
    ShowRubyProgress();
    SetupMemberList(std::move(members));
    buttonJoin.SetShown(!IsOwnTeam());
    buttonLeave.SetShown(IsOwnTeam() && !sendGift && Save().partyRole != roleCreator);
    buttonDelete.SetShown(IsOwnTeam() && !sendGift && Save().partyRole == roleCreator);
}

void PartyInfoPanel::ShowRubyProgress() {
    const TeamLadder ladder = LadderOf(Config());
    const std::optional<int> next = ladder.NextThreshold(party.Ruby);
    // Past the last threshold there is no next one: the bar is set to 1 of 1, which is full, and
    // the level label is hidden. With 30 rubies and a next threshold of 50 it is set to 30 of 50.
    const std::string goal = next ? MireUtility::DigitNumber(*next) : Text("teamTopLevel");
    rubySliderBox.SetShown(IsOwnTeam());
    rubySlider.Set(next ? party.Ruby : 1, next.value_or(1));
    rubySlider.SetText(MireUtility::DigitNumber(party.Ruby) + " / " + goal);
    rubyLevelNext.Set(std::to_string(ladder.ProcessTeamLevel(party.Ruby) + 1));
    rubyLevelNext.SetShown(next.has_value());
}

void PartyInfoPanel::SetupMemberList(std::vector<PartyMemberData> members) {
    // Equal scores keep the order in which they arrived, but still get different ranks, since a
    // rank is the list's size just after the row was added.
    std::ranges::stable_sort(members, std::greater(), &PartyMemberData::Score);
    memberList.Clear();
    for (const PartyMemberData& member : members) {
        PartyMemberItem& row = memberList.Add();
        row.SetPlayer(*this, member);
        row.SetState(member.UserId == Save().uId ? "own" : "");
        row.rankText.Set(std::to_string(memberList.Size()));
        row.scoreText.Set(AmountStr(member.Score));
        row.rubyText.Set(MireUtility::DigitNumber(member.Ruby));
        row.rubyText.SetShown(IsOwnTeam());
        row.roleText.Set(Text(member.Role == roleCreator ? "lead2" : "manager1"));
        row.roleText.SetShown(IsOfficer(member.Role));
        SetupButtons(row, member);
    }
}

void PartyInfoPanel::SetupButtons(PartyMemberItem& row, const PartyMemberData& member) {
    const bool mate = IsOwnTeam() && member.UserId != Save().uId;
    const bool managing = mate && !sendGift;
    row.giftButton.SetShown(mate && sendGift);
    // The handlers copy `member`, because the vector that it comes from is gone once
    // SetupMemberList returns.
    row.giftButton.onClick = [this, member] { sendGift(member); };
    // This hides the button on the creator's row alone; the check that weighs both roles is in
    // KickUser, which answers a click with a message when it fails.
    row.buttonKick.SetShown(managing && IsOfficer(Save().partyRole) && member.Role != roleCreator);
    row.buttonKick.onClick = [this, member] { KickUser(member); };
    row.buttonChangeRole.SetShown(managing && Save().partyRole == roleCreator);
    row.buttonChangeRole.SetState(member.Role);
    row.buttonChangeRole.onClick = [this, member] { Start(Get<TeamMembership>().ChangeMemberRole(member)); };
}

void PartyInfoPanel::KickUser(const PartyMemberData& member) {
    if (!MayKick(Save().partyRole, member.Role)) {
        Log(" not permission To Kick Admin Member ");
        return MessageSet(Text("sendRequestDes6"));
    }
    Confirm(Localize().Format("teamKickAsk", IsolateName(member.Username)),
            [this, member] { Start(Get<TeamMembership>().RemoveMemberFromParty(member)); });
}

void PartyInfoPanel::Confirm(std::string question, std::function<void()> action) {
    questionText.Set(std::move(question));
    // The one dialog serves several questions, so each call replaces the last action, and a click
    // on yes runs the newest.
    yesButton.onClick = [this, action = std::move(action)] {
        confirmPanel.Hide();
        action();
    };
    confirmPanel.Show();
}

}  // namespace game
