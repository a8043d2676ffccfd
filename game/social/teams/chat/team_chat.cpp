/*
 * Posts to the team's chat and rebuilds its rows from the server's messages. Posts leave through
 * the outbox; a successful answer reaches Posted, which reloads the chat after a short delay.
 * DisplayMessages then replaces the rows, sending item and card requests through AddRequestRow. A
 * notice that another member deleted the team starts the task that closes the page.
 */
#include "game/social/teams/chat/team_chat.h"

#include "game/hooks/word_filter.h"
#include "game/slot/materials.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_donations.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/card_manager.h"

namespace game {
namespace {

constexpr int shownMessages = 50;
constexpr auto reloadDelay = 1200ms;
constexpr auto noticeTime = 3s;

}  // namespace

TeamChat::TeamChat(slotManager& hub)
    : Manager(hub, "TeamChat"),
      posts(Get<PartyServer>().Read(postLetter, [this](const auto&, const auto& answer) { Posted(answer); })),
      chatBox(In(Get<PartyManager>().partyPanel), "chatBox") {}

void TeamChat::MessageNewsSend(std::string messageCode) {
    Start(SendPartyChatMessage(chatTypeNews, std::move(messageCode)));
}

void TeamChat::NewsAfter(const Outbox::Letter& step, std::string messageCode, std::string_view chatType) {
    const auto waiting = slManager.game.Outbox().Waiting();
    // The step's id travels in the note of its news. If step "a1" already has a waiting letter
    // with "after" set to "a1", nothing more is posted.
    const bool posted = std::ranges::any_of(waiting, [&](const Outbox::Letter& letter) {
        return letter.Kind == postLetter && letter.Note["after"].As<std::string>() == step.Id;
    });
    if (!posted) Start(SendPartyChatMessage(chatType, std::move(messageCode), postLetter, {{"after", step.Id}}));
}

engine::Task<> TeamChat::MessageSendClick() {
    const auto* filter = Find<hooks::WordFilter>();
    const std::string& typed = chatMessageInput.Text();
    sendButton.SetEnabled(false);
    // The button comes back on every way out of the task, an exception included, and until then a
    // second tap can't send the text twice.
    const engine::ScopeExit enable([this] { sendButton.SetEnabled(true); });
    co_await SendPartyChatMessage(chatTypeMessage, filter ? filter->CheckWord(typed) : typed);
}

engine::Task<bool> TeamChat::SendPartyChatMessage(std::string_view chatType, std::string messageText,
                                                  std::string_view kind, Json note) {
    if (IsBlank(messageText) || Save().partyId.empty()) co_return false;
    const std::string id = Get<PartyServer>().Post(kind, chatType, messageText, std::move(note));
    const std::optional<Outbox::Answer> first = co_await slManager.game.Outbox().FirstAnswer(id);
    // A refusal leaves the typed text in the input for another try. No answer yet counts as
    // success, since the letter stays in the outbox.
    if (first && !first->Ok()) co_return false;
    chatMessageInput.Set("");
    co_return true;
}

void TeamChat::Posted(const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("❌ Error to send team message: {}", answer.refusal->what());
    Log("✅ Team message sent, id: {}", answer.body);
    After(reloadDelay, [this] { Start(GetPartyChatMessages()); });
}

engine::Task<> TeamChat::GetPartyChatMessages() {
    // Copied before the await, because the player may change teams while the messages load. The
    // comparison at the end then drops an answer that belongs to the former team.
    const std::string partyId = Save().partyId;
    std::vector<PartyChatData> messageList;
    try {
        // Without a team the list stays empty, and showing it clears the rows of the team that was
        // left.
        if (!partyId.empty()) messageList = co_await Get<PartyServer>().GetMessages(shownMessages);
    } catch (const std::runtime_error& error) {
        Log("❌ Error to load chat messages: {}", error.what());
    }
    if (Save().partyId == partyId) DisplayMessages(messageList);
}

void TeamChat::DisplayMessages(const std::vector<PartyChatData>& newestFirst) {
    ClearChatItems();
    // The server gives the newest first; walking backwards adds the oldest first and puts the
    // newest at the end.
    for (auto message = newestFirst.rbegin(); message != newestFirst.rend(); ++message) {
        const std::string& type = message->EventType;
        if (type == chatTypeItemRequest || type == chatTypeCardRequest) {
            AddRequestRow(*message);
            continue;
        }
        const bool deletion = type == chatTypeDeleteTeam;
        PartyChatItem& row = AddRow(*message, deletion || type == chatTypeNews ? "news" : "message");
        row.messageText.Set(IsolateName(TrimEnd(message->Message)));
        // The player who deleted the team gets no closing notice. The running check keeps a reload
        // during the notice from starting a second exit.
        if (deletion && message->UserId != Save().uId && !ShowsDeletion()) closing = Start(DeleteActionMessage());
    }
}

TeamChat::PartyChatItem& TeamChat::AddRow(const PartyChatData& message, std::string kind) {
    PartyChatItem& row = chatItemList.Add();
    const DateTime sendTime = MireUtility::StrToDateTime(message.CreatedAt);
    row.SetState(std::move(kind));
    row.SetPlayer(*this, message);
    row.messageBox.SetState(message.UserId == Save().uId ? "own" : "");
    row.timeText.Set(fmt::format("{:02}:{:02}", sendTime.Hour(), sendTime.Minute()));
    // Hidden for ordinary rows; AddRequestRow turns it on afterwards where it applies.
    row.donateButton.Hide();
    return row;
}

void TeamChat::AddRequestRow(const PartyChatData& message) {
    const bool forCard = message.EventType == chatTypeCardRequest;
    // A request carries a number as its message: a card's number or a material's, depending on the
    // event type.
    const int number = MireUtility::StrToInt(message.Message);
    const Card* card = Get<CardManager>().CardAt(number);
    // Checked before AddRow, so an unknown number leaves no half-filled row. Past this point card
    // is not null whenever forCard is true.
    if (forCard ? !card : !IsMaterial(number)) return;

    PartyChatItem& row = AddRow(message, forCard ? "card" : "material");
    if (forCard) {
        row.cardItem.SetupCard(*card);
    } else {
        row.itemIcon.Set(PictureOf(MaterialKind(number)));
    }
    const std::string name = forCard ? card->name : Text(fmt::format("teamMaterial{}", number));
    row.messageText.Set(Localize().Format("teamNeeds", name));
    row.donateDataText.Set(GivenByLine(message, forCard ? "teamChat14" : "teamChat16"));
    // An empty reply means nobody has given yet. The player's own open request shows the button,
    // but disabled.
    row.donateButton.SetShown(message.ReplyData.empty());
    row.donateButton.SetEnabled(message.UserId != Save().uId);
    // The message is captured by copy, since the list it comes from is gone once the reload ends,
    // while the button lives on.
    row.donateButton.onClick = [this, message, number, forCard] {
        Get<TeamDonations>().Donate(message, forCard ? GiftType::Card : GiftType::Item, number);
    };
}

std::string TeamChat::GivenByLine(const PartyChatData& request, std::string_view givenTag) const {
    if (request.ReplyData.empty()) return {};
    try {
        return IsolateName(FromJson<ReplayData>(request.ReplyData).userName) + " " + Text(givenTag);
    } catch (const JsonError& error) {
        Log("Parse replay data Error : {}", error.what());
        // The row then lacks the giver's line, but its button stays hidden because the reply isn't
        // empty.
        return {};
    }
}

engine::Task<> TeamChat::DeleteActionMessage() {
    auto& team = Get<PartyManager>();
    // A news post also reads the chat, and must not take the screen from a player who is busy elsewhere.
    if (!team.partyPanel.Shown()) co_return co_await team.GetUserPartyInfo();
    // The cover stays up through the notice time and the exit from the team. ShowsDeletion gives
    // true for as long as this task runs.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    co_await engine::RealTime(noticeTime);
    co_await team.ExitTeam();
}

}  // namespace game
