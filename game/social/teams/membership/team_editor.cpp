#include "game/social/teams/membership/team_editor.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/party_manager.h"

namespace game {
namespace {

// The prices in elixir of founding and of editing.
constexpr int diceNeed = 25'000;
constexpr int diceNeedEdit = 5'000;
constexpr auto foundingKey = "pTeamFounding-";

}  // namespace

TeamEditor::TeamEditor(slotManager& hub) : Manager(hub, "TeamEditor") {
    for (int index = 0; index < TeamLogoCount; ++index) {
        ui::Button& badge = logos.Add().badgeButton;
        badge.SetPicture(TeamLogoPicture(index));
        badge.onClick = [this, index] { SelectAvatar(index); };
    }
}

void TeamEditor::OpenCreatePanel() {
    if (Get<PartyManager>().InTeam()) return MessageSet(Text("teamDes2"));
    submitButton.onClick = [this] { Start(CreateParty()); };
    ShowForm({}, "teamCreate", diceNeed);
}

engine::Task<> TeamEditor::GetMyTeamDta() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        const PartyFullInfoResult info = co_await Get<PartyServer>().GetPartyFullInfo(Save().partyId);
        if (!info.Party) co_return;
        submitButton.onClick = [this] { Start(EditPartyInfo()); };
        ShowForm(*info.Party, "teamEditTitle", diceNeedEdit);
    } catch (const std::runtime_error& error) {
        Log("❌ error to get party full info: {}", error.what());
    }
}

void TeamEditor::ShowForm(const PartyData& party, std::string_view titleTag, int price) {
    title.Set(Text(titleTag));
    inputTeamName.Set(party.Name);
    inputTeamDescription.Set(party.Description);
    SelectAvatar(party.LogoIndex);
    SetVipNeed(party.RequiredVipLevel);
    submitButton.SetText(AmountStr(price));
    panel.Show();
}

void TeamEditor::SelectAvatar(int index) {
    logoIndexInput = index;
    logoButton.SetPicture(TeamLogoPicture(index));
    logoSelectPanel.Hide();
}

void TeamEditor::SetVipNeed(int level) {
    vipLevelRequired = std::max(level, 0);
    vipLevelRequiredInput.Set(std::to_string(vipLevelRequired));
}

std::optional<TeamDraft> TeamEditor::ReadForm(int price, int64_t teamRubies) const {
    const TeamDraft draft{TrimEnd(inputTeamName.Text()), TrimEnd(inputTeamDescription.Text()), logoIndexInput,
                          vipLevelRequired, LadderOf(Config()).MemberCap(teamRubies)};
    const std::string_view fault =
        slManager.Elixir() < price ? "diceNeed2" : TeamTextFault(draft.name, draft.description);
    if (fault.empty()) return draft;
    MessageSet(Text(fault));
    return std::nullopt;
}

engine::Task<> TeamEditor::CreateParty() {
    const std::optional<TeamDraft> draft = ReadForm(diceNeed, Save().RubyCount);
    if (!draft) co_return;
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    auto& team = Get<PartyManager>();
    Prefs().SetInt(foundingKey + Save().uId, 1);
    try {
        const PartyData party = co_await Get<PartyServer>().Create(*draft);
        Log("✅ Party created! ID: {}, Name: {}", party.Id, party.Name);
        team.TakeOwnTeam(party, std::string(roleCreator));
    } catch (const std::runtime_error& error) {
        Log("❌ Party creation Error: {}", error.what());
    }
    // The team may have been founded although the answer was lost.
    if (!team.InTeam()) co_await team.FindOwnTeam();
    if (Save().partyRole != roleCreator) co_return MessageSet(Text("sendRequestDes4"));
    PlaySound("fanfare");
    panel.Hide();
    team.UpdateMyRowData();
    co_await team.EnterTeam();
}

void TeamEditor::PayForFounding() {
    if (!Prefs().HasKey(foundingKey + Save().uId)) return;
    Prefs().DeleteKey(foundingKey + Save().uId);
    slManager.WR(std::min<int64_t>(diceNeed, slManager.Elixir()));
}

engine::Task<> TeamEditor::EditPartyInfo() {
    auto& team = Get<PartyManager>();
    if (!IsOfficer(Save().partyRole)) co_return;
    const std::optional<TeamDraft> draft = ReadForm(diceNeedEdit, team.MyPartyData().Ruby);
    if (!draft) co_return;
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().UpdateInfo(*draft);
    } catch (const std::runtime_error& error) {
        co_return Log("❌ Error to update party info: {}", error.what());
    }
    Log("✅ Party info updated successfully!");
    slManager.WR(diceNeedEdit);
    panel.Hide();
    Get<TeamChat>().MessageNewsSend(Text("teamDes10"));
    co_await team.GetUserPartyInfo();
}

}  // namespace game
