#pragma once

#include "game/slot/manager.h"
#include "game/store/cards/card_item_manager.h"

namespace game {

/// Lets a team member choose a missing card to ask the others for.
class CardRequestPicker : public Manager {
public:
    using Sender = std::function<void(int cardRequestIndex)>;

    explicit CardRequestPicker(slotManager& hub) : Manager(hub, "CardRequestPicker") {}

    /// Lists the missing cards. When the player sends one, the picker closes and `send` gets its album number.
    void SetupCardRequestPanel(Sender send);

private:
    /// Its button's state is "selected" for the chosen card.
    struct CardRequestItem : CardItemManager {
        using CardItemManager::CardItemManager;
        ui::Button pickButton{*this, "pickButton"};
    };

    void SetRequestItem(CardRequestItem& row, int cardIndexTotal);
    void Send();

    Sender sender;
    int cardRequestIndex = 0;

    ui::Dialog cardRequestPanel{*this, "cardRequestPanel", "store/cards/Request"};
    ui::List<CardRequestItem> cardRequestList{cardRequestPanel, "cardRequestList"};
    ui::Button sendButton{cardRequestPanel, "sendButton", [this] { Send(); }};
};

}  // namespace game
