#pragma once

#include "game/sideleagues/slot_prizes.h"

namespace game {

/// One spot to dig. Its state is "covered", then "digging", then "dug".
struct Hole : ui::Group {
    using Group::Group;

    /// A Score hole is one with a key.
    SlotPrize itemType = SlotPrize::Empty;
    /// At a stake of 1, in a league whose holes have scores of their own.
    int scoreValue = 0;
    bool raidState = false;
    ui::Button digButton{*this, "digButton"};
    ui::Picture findImage{*this, "findImage"};
};

/// What tells one league's holes from another's.
struct HoleFieldProfile {
    engine::Duration digTime;
    /// How long the banner of a wallet prize stays, and that of play currency.
    engine::Duration rewardTime;
    engine::Duration currencyTime;
    std::string_view emptyPicture;
    std::string_view keyPicture;
};

/// The holes of a digging league, and the prizes in them. The league deals them, and says what a dig costs and scores.
class HoleField : FramePart {
public:
    /// The move for a covered hole. The player has at least the stake.
    using Move = std::function<engine::Task<>(Hole&, int factorValue)>;

    HoleField(SideLeagueFrame& frame, HoleFieldProfile field, Move move);

    /// Lays out this many holes, all covered and empty.
    void Reset(int count);
    /// Opens the hole and shows what is in it.
    engine::Task<> Dig(Hole& hole);
    /// Pays the prize of a hole that is not empty.
    engine::Task<> PayFind(const Hole& hole, int factorValue);

    SlotPrizes prizes{frame};
    ui::List<Hole> itemList{leaguePanel, "itemList"};

private:
    void HoleRaid(Hole& hole);
    engine::Task<> MoveIfAffordable(Hole& hole);
    std::string FindPicture(const Hole& hole) const;

    const HoleFieldProfile field;
    const Move move;
};

}  // namespace game
