/*
 * Lays out a ring of typed tiles and moves a piece round it, one tile and one short wait at a
 * time.
 */
#include "game/sideleagues/ring/ring_walker.h"

namespace game {
namespace {

constexpr auto stepTime = 172ms;
// Indexed by the value of TileType, so both lists must keep the same order.
constexpr std::array tileStates{"empty", "start", "coin", "elixir", "xp", "dragon", "dice", "trap", "heart"};

}  // namespace

void RingTile::SetType(TileType type) {
    tileType = type;
    SetState(tileStates.at(static_cast<size_t>(type)));
}

void RingTile::SetScore(int points, bool badge) {
    scoreCount = points;
    modeText.Set(MireUtility::DigitNumber(points), points);
    modeText.SetShown(badge);
}

RingWalker::RingWalker(SideLeagueFrame& frame, const std::vector<TileType>& layout) : FramePart(frame) {
    for (const TileType type : layout) tileList.Add().SetType(type);
}

void RingWalker::Cover(const std::vector<int>& indexes, TileType type) {
    for (const int index : indexes) tileList[index].SetType(type);
}

void RingWalker::PlaceAt(int index) {
    tileCounter = index;
    piece.Set(std::to_string(index), index);
}

engine::Task<> RingWalker::Step() {
    // Wraps past the last tile: on 12 tiles, 11 leads to 0. The piece moves before the wait, so
    // Current() already gives the new tile.
    PlaceAt((tileCounter + 1) % tileList.Size());
    owner.PlaySound("step");
    co_await engine::RealTime(stepTime);
}

}  // namespace game
