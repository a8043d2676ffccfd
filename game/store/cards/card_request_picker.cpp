/*
 * Lists the cards without a copy, keeps the one tapped, and hands its album number to the caller's
 * function, which does the actual asking.
 */
#include "game/store/cards/card_request_picker.h"

#include "game/store/cards/card_manager.h"

namespace game {

void CardRequestPicker::SetupCardRequestPanel(Sender send) {
    auto& album = Get<CardManager>();
    if (!album.RequireCards()) return;
    sender = std::move(send);
    cardRequestList.Clear();
    for (int number = 0; number < AlbumSize; ++number) {
        if (album.Copies()[static_cast<size_t>(number)] > 0) continue;
        CardRequestItem& row = cardRequestList.Add();
        row.SetupCard(*album.CardAt(number));
        row.pickButton.onClick = [this, &row, number] { SetRequestItem(row, number); };
    }
    // The index may still hold an earlier choice, so sending waits for a tap; with no card
    // missing, the button stays off.
    sendButton.SetEnabled(false);
    cardRequestPanel.Show();
}

void CardRequestPicker::SetRequestItem(CardRequestItem& row, int cardIndexTotal) {
    // Addresses tell the rows apart, so choosing one clears the row chosen before.
    for (CardRequestItem& other : cardRequestList) other.pickButton.SetState(&other == &row ? "selected" : "");
    cardRequestIndex = cardIndexTotal;
    sendButton.SetEnabled(true);
    Log("Set Card Request Index : {}", cardIndexTotal);
    MessageSet(Text("cardReqDes1"));
}

void CardRequestPicker::Send() {
    cardRequestPanel.Hide();
    sender(cardRequestIndex);
}

}  // namespace game
