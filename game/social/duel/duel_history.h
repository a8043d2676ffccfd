#pragma once

#include "game/social/duel/duel_side.h"

namespace game {

struct DuelHistoryResult;

/// A past duel, with the player on side 1. Its state is "win", "lose" or "draw".
class DuelResultItem : public ui::Group {
public:
    DuelResultItem(ui::Place place, std::string_view name, const Manager& owner, const DuelHistoryResult& duel);

private:
    DuelSide side1;
    DuelSide side2;
    ui::Label timeText{*this, "timeText"};
    ui::Label descriptionText{*this, "descriptionText"};
};

/// The list of the player's recent duels.
class DuelHistory : public Manager {
public:
    explicit DuelHistory(slotManager& hub) : Manager(hub, "DuelHistory") {}

    /// Opens the list, or says why there is none.
    engine::Task<> GetDuelRecentHistory();

private:
    void ProcessDuelHistory(const std::vector<DuelHistoryResult>& duels);

    ui::Dialog duelHistoryPanel{*this, "duelHistoryPanel", "social/duel/History"};
    ui::List<DuelResultItem> duelResultList{duelHistoryPanel, "duelResultList"};
};

}  // namespace game
