#pragma once

#include "game/core/backend/outbox.h"
#include "game/hooks/team_news.h"
#include "game/social/teams/team_views.h"
#include "game/store/cards/card_item_manager.h"

namespace game {

/// The team's chat. Nothing is pushed: it is read when the team's page opens, and after each post and donation.
class TeamChat : public Manager, public hooks::TeamNews {
public:
    explicit TeamChat(slotManager& hub);

    /// The kind of a post's letter, unless its sender reads the answer itself.
    static constexpr std::string_view postLetter = "party_chat_send_message";

    void MessageNewsSend(std::string messageCode) override;
    /// The news of a step that the server has carried out, posted by the reader of its answer. A reader that runs
    /// again after a restart, before its letter was removed, finds the news waiting and posts it no more.
    void NewsAfter(const Outbox::Letter& step, std::string messageCode, std::string_view chatType = chatTypeNews);
    /// Posts to the team that the save names as the task starts. Gives false when the post was not made, or the
    /// server has refused it; true also when no answer has come yet, for the post is then sent again until it is.
    engine::Task<bool> SendPartyChatMessage(std::string_view chatType, std::string messageText,
                                            std::string_view kind = postLetter, Json note = Json());
    /// What follows the answer to any post: a reload of the chat after a success.
    void Posted(const Outbox::Answer& answer);
    engine::Task<> GetPartyChatMessages();
    void ClearChatItems() { chatItemList.Clear(); }
    /// The chat has brought the notice that the team was deleted, and is about to close.
    bool ShowsDeletion() const { return closing.Running(); }

private:
    /// Its state is "message", "news", "material" or "card"; the bubble's is "own" for the player's posts.
    struct PartyChatItem : TeamPlayerRow {
        using TeamPlayerRow::TeamPlayerRow;
        ui::Widget messageBox{*this, "messageBox"};
        ui::Label messageText{*this, "messageText"};
        ui::Label timeText{*this, "timeText"};
        ui::Picture itemIcon{*this, "itemIcon"};
        CardItemManager cardItem{*this, "cardItem"};
        ui::Button donateButton{*this, "donateButton"};
        ui::Label donateDataText{*this, "donateDataText"};
    };

    engine::Task<> MessageSendClick();
    void DisplayMessages(const std::vector<PartyChatData>& newestFirst);
    PartyChatItem& AddRow(const PartyChatData& message, std::string kind);
    void AddRequestRow(const PartyChatData& message);
    std::string GivenByLine(const PartyChatData& request, std::string_view givenTag) const;
    engine::Task<> DeleteActionMessage();

    engine::TaskHandle closing;
    Outbox::Subscription posts;

    ui::Widget chatBox;
    ui::List<PartyChatItem> chatItemList{chatBox, "chatItemList"};
    ui::Input chatMessageInput{chatBox, "chatMessageInput"};
    ui::Button sendButton{chatBox, "sendButton", [this] { Start(MessageSendClick()); }};
    ui::Button refreshButton{chatBox, "refreshButton", [this] { Start(GetPartyChatMessages()); }};
};

}  // namespace game
