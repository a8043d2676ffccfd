#pragma once

#include "game/sideleagues/frame/frame_part.h"

namespace game {

enum class TileType { Empty, Start, Coin, Elixir, Xp, Dragon, Dice, Trap, Heart };

/// One place on a dice board. Its state is the name of its type.
struct RingTile : ui::Group {
    using Group::Group;

    void SetType(TileType type);
    /// At a stake of 1. The badge is left off when there is nothing worth telling.
    void SetScore(int points, bool badge);

    TileType tileType = TileType::Empty;
    int scoreCount = 0;
    ui::Label modeText{*this, "modeText"};
    ui::Label rewardText{*this, "rewardText"};
};

/// A ring of tiles, and the piece that walks round it.
class RingWalker : FramePart {
public:
    RingWalker(SideLeagueFrame& frame, const std::vector<TileType>& layout);

    /// Turns the listed tiles into that type. Throws for an index that the ring does not have.
    void Cover(const std::vector<int>& indexes, TileType type);
    const ui::List<RingTile>& Tiles() const { return tileList; }
    const RingTile& Current() const { return tileList[tileCounter]; }

    void PlaceAt(int index);
    engine::Task<> Step();

private:
    int tileCounter = 0;
    ui::List<RingTile> tileList{leaguePanel, "tileList"};
    /// Its value is the index of its tile.
    ui::Label piece{leaguePanel, "piece"};
};

}  // namespace game
