#pragma once

#include "engine/scene.h"
#include "game/store/cards/album.h"

namespace game {

/// One card on a screen, which shows it as `PlayingCard`. Its state is "back" or "face".
class CardItemManager : public ui::Group {
public:
    CardItemManager(ui::Place place, std::string_view name) : Group(place, name) { SetupBackCard(); }

    void SetupCard(const Card& card);
    /// Face down, in the frame of that many stars.
    void SetupBackCard(int starCount = 1);
    /// A count of copies or a word on the card's corner; empty for none.
    void SetBadge(std::string text);

private:
    void SetFrame(int starCount);

    ui::Picture cardBody{*this, "cardBody"};
    ui::Picture cardImage{*this, "cardImage"};
    ui::Label cardName{*this, "cardName"};
    ui::Label setColor{*this, "setColor"};
    ui::Label stars{*this, "stars"};
    ui::Label countText{*this, "countText"};
};

}  // namespace game
