/*
 * On start, turns each configured text into a row of the message list, then queues the dialog if
 * the message number differs from the one stored in the preferences.
 */
#include "game/slot/menu/server_message_manager.h"

#include "game/core/texts.h"
#include "game/slot/outside/links.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/config_save_data.h"

namespace game {

void ServerMessageManager::GetServerMessage() {
    Log("Server Message  Number : {}", Config().messageList.size());
    for (const std::string& text : Config().messageList) MessageProcess(text);

    // In village 0 the method leaves before the number is stored, so the same messages can still
    // come up in a later village.
    if (Save().VillageNumber == 0 || Config().messageNumber == Prefs().GetInt("pLastMessageNumber")) return;
    Prefs().SetInt("pLastMessageNumber", Config().messageNumber);
    if (!messageList.Empty()) Get<ActivePanelManager>().AddPanel(messagePanel);
}

void ServerMessageManager::MessageProcess(std::string_view text) {
    if (IsBlank(text)) return;
    const std::vector<std::string> parts = Split(TrimEnd(text), "***");
    ServerMessageItem& item = messageList.Add();
    item.messageText.Set(parts[0]);
    // "Hi***Open***link" gives three parts and a button. With two parts the button stays hidden
    // and the second part is unused.
    item.button.SetShown(parts.size() >= 3);
    if (!item.button.Shown()) return;

    item.button.SetText(parts[1]);
    // The link is copied into the handler, because `parts` is gone by the time of a click.
    item.button.onClick = [this, messageLink = Trim(parts[2])] {
        Log("Message Server , Click to link : {}", messageLink);
        Get<Links>().OpenUrls(messageLink);
    };
}

}  // namespace game
