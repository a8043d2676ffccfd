/*
 * Runs one form for both founding and editing a team. The opening method sets what the submit
 * button does, ShowForm fills the fields, and ReadForm turns them into a draft or tells the player
 * what is wrong. CreateParty and EditPartyInfo then send the draft and look after the screen,
 * while Charge, Founded and Edited handle the letter and its answer. These three work from the
 * letter's note and the answer, not from the form, which may have changed or closed by then.
 */
#include "game/social/teams/membership/team_editor.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/party_manager.h"

namespace game {
namespace {

// The prices in elixir of founding and of editing.
constexpr int diceNeed = 25'000;
constexpr int diceNeedEdit = 5'000;

}  // namespace

TeamEditor::TeamEditor(slotManager& hub)
    : Manager(hub, "TeamEditor"),
      foundings(Get<PartyServer>().Read(
          "party_create_new", [this](const auto& letter, const auto& answer) { Founded(letter, answer); },
          [this](const auto& letter) { Charge(letter); })),
      edits(Get<PartyServer>().Read(
          "party_update_info", [this](const auto& letter, const auto& answer) { Edited(letter, answer); },
          [this](const auto& letter) { Charge(letter); })) {
    for (int index = 0; index < TeamLogoCount; ++index) {
        ui::Button& badge = logos.Add().badgeButton;
        badge.SetPicture(TeamLogoPicture(index));
        // `index` is copied, so each badge keeps its own number after the loop has moved on.
        badge.onClick = [this, index] { SelectAvatar(index); };
    }
}

void TeamEditor::OpenCreatePanel() {
    if (Get<PartyManager>().InTeam()) return MessageSet(Text("teamDes2"));
    // The button is shared with editing, so its action must be set anew each time the form opens.
    submitButton.onClick = [this] { Start(CreateParty()); };
    ShowForm({}, "teamCreate", diceNeed);
}

engine::Task<> TeamEditor::GetMyTeamDta() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        const PartyFullInfoResult info = co_await Get<PartyServer>().GetPartyFullInfo(Save().partyId);
        // Without a team, or after a failed read, the form stays closed, so old or empty values
        // cannot be submitted as an edit.
        if (!info.Party) co_return;
        submitButton.onClick = [this] { Start(EditPartyInfo()); };
        ShowForm(*info.Party, "teamEditTitle", diceNeedEdit);
    } catch (const std::runtime_error& error) {
        Log("❌ error to get party full info: {}", error.what());
    }
}

// `price` is just the button's label here; the amount that is checked and sent comes from the
// constant used in CreateParty or EditPartyInfo.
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
    // Reducing from 0 asks for -1 and stays at 0.
    vipLevelRequired = std::max(level, 0);
    vipLevelRequiredInput.Set(std::to_string(vipLevelRequired));
}

std::optional<TeamDraft> TeamEditor::ReadForm(int price, int64_t teamRubies) const {
    const TeamDraft draft{TrimEnd(inputTeamName.Text()), TrimEnd(inputTeamDescription.Text()), logoIndexInput,
                          vipLevelRequired, LadderOf(Config()).MemberCap(teamRubies)};
    // The fault is itself the tag of the message, and an empty one means that the draft is fit.
    // Elixir is checked first: with 20,000 and a price of 25,000 the player reads about the price,
    // even if the name is unfit too.
    const std::string_view fault =
        slManager.Elixir() < price ? "diceNeed2" : TeamTextFault(draft.name, draft.description);
    if (fault.empty()) return draft;
    MessageSet(Text(fault));
    return std::nullopt;
}

engine::Task<> TeamEditor::CreateParty() {
    // The member cap is worked out from the founder's own rubies, as the team has none yet; an
    // edit uses the team's.
    const std::optional<TeamDraft> draft = ReadForm(diceNeed, Save().RubyCount);
    if (!draft) co_return;
    auto& server = Get<PartyServer>();
    // The price leaves with the letter, and comes back on a refusal.
    const Outbox::Answer answer = co_await server.Answer(server.Create(*draft, {{"price", diceNeed}}));
    if (!answer.Ok()) co_return MessageSet(Text("sendRequestDes4"));
    auto& team = Get<PartyManager>();
    PlaySound("fanfare");
    panel.Hide();
    team.UpdateMyRowData();
    co_await team.EnterTeam();
}

void TeamEditor::Charge(const Outbox::Letter& letter) {
    if (letter.Handed) Log("[Handover] A team's founding or edit is paid here");
    // The amount is read from the note rather than the constants, so a letter keeps the price it
    // was sent with, and a refusal later works with the same figure.
    slManager.WR(letter.Note["price"].As<int64_t>());
}

void TeamEditor::Founded(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    if (!answer.Ok()) {
        Log("❌ Party creation Error: {}", answer.refusal->what());
        return slManager.WA(letter.Note["price"].As<int64_t>());
    }
    const auto party = FromJson<PartyData>(answer.body);
    Log("✅ Party created! ID: {}, Name: {}", party.Id, party.Name);
    // The team is taken over here and not in CreateParty, so it also happens when no form is
    // waiting for the answer.
    Get<PartyManager>().TakeOwnTeam(party, std::string(roleCreator));
}

engine::Task<> TeamEditor::EditPartyInfo() {
    auto& team = Get<PartyManager>();
    // The role is read again on submitting, since it may have changed while the form was open.
    if (!IsOfficer(Save().partyRole)) co_return;
    const std::optional<TeamDraft> draft = ReadForm(diceNeedEdit, team.MyPartyData().Ruby);
    if (!draft) co_return;
    auto& server = Get<PartyServer>();
    // The note carries what Edited needs: the price for a refusal, the team to compare, and the
    // name and logo for the save.
    const Json note{
        {"price", diceNeedEdit}, {"party", Save().partyId}, {"name", draft->name}, {"logo", draft->logoIndex}};
    // After a refusal the form stays open with its text, so the player can submit it again.
    if (!(co_await server.Answer(server.UpdateInfo(*draft, note))).Ok()) co_return;
    panel.Hide();
    co_await team.GetUserPartyInfo();
}

void TeamEditor::Edited(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    if (!answer.Ok()) {
        Log("❌ Error to update party info: {}", answer.refusal->what());
        return slManager.WA(letter.Note["price"].As<int64_t>());
    }
    Log("✅ Party info updated successfully!");
    // If the player has changed teams since sending, the old team's name and logo must not
    // overwrite those of the new one in the save.
    if (Save().partyId != letter.Note["party"].As<std::string>()) return;
    Save().partyName = letter.Note["name"].As<std::string>();
    Save().partyLogoIndex = letter.Note["logo"].As<int>();
    Get<TeamChat>().NewsAfter(letter, Text("teamDes10"));
}

}  // namespace game
