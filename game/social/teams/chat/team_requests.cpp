/*
 * Lets the player ask the team for a material or a card, each kind behind a button with its own
 * cool-down. A click checks the wait, the choice is made in a panel or in the card picker, and
 * SendRequest posts it as a letter through TeamChat. The save is changed by the letter's readers:
 * Charge counts the request and starts the wait, and Answered undoes both on a refusal. What they
 * need travels in the letter's note, so neither relies on what was chosen on screen.
 */
#include "game/social/teams/chat/team_requests.h"

#include "game/slot/materials.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/card_request_picker.h"

namespace game {
namespace {

constexpr auto requestLetter = "team_request";

}  // namespace

TeamRequests::Control::Control(TeamRequests& owner, std::string_view name, Profile profile)
    : Button(owner.In(owner.Get<PartyManager>().partyPanel), name),
      profile(profile),
      timer(owner, {*this, Path()}, "timer") {}

TeamRequests::TeamRequests(slotManager& hub)
    : Manager(hub, "TeamRequests"),
      itemButton(
          *this, "itemButton",
          {chatTypeItemRequest, &MainSaveData::ItemTimeRequest, &MainSaveData::mineItemDonateTotal, 12h, "itemReq1"}),
      cardButton(
          *this, "cardButton",
          {chatTypeCardRequest, &MainSaveData::CardTimeRequest, &MainSaveData::cardItemDonateTotal, 24h, "cardReq1"}),
      answers(Get<PartyServer>().Read(
          requestLetter, [this](const auto& letter, const auto& answer) { Answered(letter, answer); },
          [this](const auto& letter) { Charge(letter); })) {
    itemButton.onClick = [this] { ButtonClickItemRequest(); };
    cardButton.onClick = [this] { ButtonClickCardRequest(); };
    for (int number = 0; number < MaterialCount; ++number) {
        ui::Button& choice = materials.Add().pickButton;
        choice.SetPicture(PictureOf(MaterialKind(number)));
        choice.SetText(Text(fmt::format("teamMaterial{}", number)));
        // The number is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        choice.onClick = [this, number] { SetItemForRequest(number); };
    }
}

void TeamRequests::CheckButtonTimers() {
    CheckButtonTimer(itemButton);
    CheckButtonTimer(cardButton);
}

// Works from the time stored in the save on every call, so it can be repeated at will: with 18:00
// stored and 17:00 now, it shows the timer and gives false. The countdown gets this same method as
// its callback, which hides the timer once the time has come.
bool TeamRequests::CheckButtonTimer(Control& control) {
    const DateTime allowedFrom = MireUtility::StrToDateTime(Save().*control.profile.allowedFrom);
    const bool ready = allowedFrom <= Now();
    control.SetText(Text(control.profile.labelTag));
    control.timer.SetShown(!ready);
    if (!ready) control.timer.RunUntil(allowedFrom, [this, &control] { CheckButtonTimer(control); });
    return ready;
}

bool TeamRequests::RequireReady(Control& control) {
    const bool ready = CheckButtonTimer(control);
    if (!ready) MessageSet(Text("teamChat1"));
    return ready;
}

void TeamRequests::ButtonClickItemRequest() {
    if (!RequireReady(itemButton)) return;
    for (int number = 0; number < MaterialCount; ++number) {
        // A material can be picked at a stock of exactly 0; holding even one disables its button.
        materials[number].pickButton.SetEnabled(MaterialStock(Save(), number) == 0);
    }
    // Drops the choice of an earlier visit, which RequestSend would otherwise accept without a new
    // pick.
    SetItemForRequest(std::nullopt);
    itemRequestPanel.Show();
}

void TeamRequests::ButtonClickCardRequest() {
    if (!RequireReady(cardButton)) return;
    Get<CardRequestPicker>().SetupCardRequestPanel([this](int number) { Start(SendRequest(&cardButton, number)); });
}

void TeamRequests::SetItemForRequest(std::optional<int> material) {
    itemType = material;
    for (int number = 0; number < MaterialCount; ++number) {
        // An empty optional equals no number, so std::nullopt deselects every button.
        materials[number].pickButton.SetState(material == number ? "selected" : "");
    }
}

void TeamRequests::RequestSend() {
    if (!itemType) return MessageSet(Text("teamItemDes1"));
    itemRequestPanel.Hide();
    Start(SendRequest(&itemButton, *itemType));
}

engine::Task<> TeamRequests::SendRequest(Control* control, int number) {
    if (control->sent) co_return MessageSet(Text("teamChat6"));
    if (Save().partyId.empty()) co_return MessageSet(Text("teamChat5"));
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    const Profile& profile = control->profile;
    // The cool-down and the count are kept with the letter, so that a request is made once however its answer fares:
    // its post counts it and starts the wait.
    const std::string until = (Now() + profile.coolDown).ToString();
    // The old allowedFrom goes along because Charge overwrites it in the save, and Answered needs
    // it to undo the wait.
    const Json note{{"chatType", profile.chatType}, {"allowedFrom", Save().*profile.allowedFrom}, {"until", until}};
    // Set before the coroutine first suspends, so that a second click during the wait is stopped
    // by the check at the top.
    control->sent = true;
    co_await Get<TeamChat>().SendPartyChatMessage(profile.chatType, std::to_string(number), requestLetter, note);
}

TeamRequests::Control& TeamRequests::ControlOf(const Outbox::Letter& letter) {
    // Whatever is not a card request counts as an item request.
    return letter.Note["chatType"].As<std::string>() == chatTypeCardRequest ? cardButton : itemButton;
}

void TeamRequests::Charge(const Outbox::Letter& letter) {
    // A request posted by an older version names no end of its wait.
    if (letter.Note["until"].IsNull()) return;
    Control& control = ControlOf(letter);
    const Profile& profile = control.profile;
    if (letter.Handed) Log("[Handover] A request is counted here");
    Increase(Save().*profile.total);
    const std::string until = letter.Note["until"].As<std::string>();
    // The later end wins: with 18:00 in the save and 15:00 in the letter, 18:00 stays, so a letter
    // taken in late cannot shorten a wait that is already running.
    if (MireUtility::StrToDateTime(Save().*profile.allowedFrom) < MireUtility::StrToDateTime(until)) {
        Save().*profile.allowedFrom = until;
    }
    CheckButtonTimer(control);
}

void TeamRequests::Answered(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    Get<TeamChat>().Posted(answer);
    if (answer.Ok()) return;
    Control& control = ControlOf(letter);
    const Profile& profile = control.profile;
    control.sent = false;
    // The count stops at 0, so a refusal can never make the total negative.
    Save().*profile.total = std::max(Save().*profile.total - 1, 0);
    Save().*profile.allowedFrom = letter.Note["allowedFrom"].As<std::string>();
    CheckButtonTimer(control);
    MessageSet(Text("teamChat5"));
}

}  // namespace game
