/*
 * Dresses one card tile as a face or a back; both take the frame from the star count, and the
 * state says which side shows.
 */
#include "game/store/cards/card_item_manager.h"

namespace game {

void CardItemManager::SetupCard(const Card& card) {
    SetFrame(card.starCount);
    cardImage.Set(card.picture);
    cardName.Set(card.name);
    setColor.Set(card.setColor);
    stars.Set({}, card.starCount);
    SetState("face");
}

void CardItemManager::SetupBackCard(int starCount) {
    SetFrame(starCount);
    // A tile can be used again for another card, so an old count must go.
    SetBadge({});
    SetState("back");
}

void CardItemManager::SetBadge(std::string text) {
    countText.SetShown(!text.empty());
    countText.Set(std::move(text));
}

void CardItemManager::SetFrame(int starCount) {
    constexpr int RareFrom = 3;
    // Five stars are epic, three and four rare, one and two common.
    cardBody.Set(starCount == MostStars  ? "cards/frame_epic"
                 : starCount >= RareFrom ? "cards/frame_rare"
                                         : "cards/frame_common");
}

}  // namespace game
