#pragma once

#include "game/slot/manager.h"
#include "game/social/duel/duel_rules.h"

namespace game {

/// One of the two players, in a running duel or a past one. Its state is "own" for the player's side.
class DuelSide : public ui::Group {
public:
    /// A tap within `tappedIn` opens the player's profile card.
    DuelSide(ui::Place place, std::string_view name, const Manager& owner, ui::Widget& tappedIn)
        : Group(place, name), owner(owner), profileButton(In(tappedIn), "profileButton", [this] { ProfileLoader(); }) {}

    void SetPlayerInfo(std::string id, std::string_view info);
    void SetTally(DuelTally tally);
    DuelTally Tally() const { return tally; }

private:
    void ProfileLoader() const;

    const Manager& owner;
    std::string userId;
    DuelTally tally;

    ui::Button profileButton;
    ui::Picture avatar{*this, "avatar"};
    ui::Picture frame{*this, "frame"};
    ui::Label nameText{*this, "nameText"};
    ui::Label scoreText{*this, "scoreText"};
    ui::Label tryText{*this, "tryText"};
};

}  // namespace game
