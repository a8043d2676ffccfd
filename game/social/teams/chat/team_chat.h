#pragma once

#include "game/hooks/team_news.h"
#include "game/social/teams/team_views.h"
#include "game/store/cards/card_item_manager.h"

namespace game {

/// The team's chat. Nothing is pushed: it is read when the team's page opens, and after each post and donation.
class TeamChat : public Manager, public hooks::TeamNews {
public:
    explicit TeamChat(slotManager& hub);

    void MessageNewsSend(std::string messageCode) override;
    /// Posts to the team that the save names as the task starts. Gives whether the server took it.
    engine::Task<bool> SendPartyChatMessage(std::string_view chatType, std::string messageText);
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

    ui::Widget chatBox;
    ui::List<PartyChatItem> chatItemList{chatBox, "chatItemList"};
    ui::Input chatMessageInput{chatBox, "chatMessageInput"};
    ui::Button sendButton{chatBox, "sendButton", [this] { Start(MessageSendClick()); }};
    ui::Button refreshButton{chatBox, "refreshButton", [this] { Start(GetPartyChatMessages()); }};
};

}  // namespace game
