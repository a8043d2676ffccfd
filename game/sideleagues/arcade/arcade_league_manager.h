#pragma once

#include "game/sideleagues/side_league_frame.h"
#include "game/sideleagues/slider_reward.h"

namespace game {

/// The temple league: potions buy spins, which walk a light round a ring of tiles. Torches are the score.
class ArcadeLeagueManager : public SideLeagueFrame {
public:
    enum class ArcadeTileItemType { Empty, Coin, Elixir, Xp, Food, Energy, Torch };

    explicit ArcadeLeagueManager(slotManager& hub);

private:
    /// One tile of the ring. Its state is "selected" while the light stands on it.
    struct ArcadItemManager : ui::Group {
        using Group::Group;

        ArcadeTileItemType itemType = ArcadeTileItemType::Empty;
        /// At a stake of 1.
        int64_t rewardCount = 0;
        ui::Picture iconImage{*this, "iconImage"};
        ui::Label rewardText{*this, "rewardText"};
    };

    struct BoardRules {
        int scoreMin = 0;
        int scoreMax = 0;
        int tileEnergyMax = 0;
        /// The range of a spin's steps.
        int randomMin = 0;
        int randomMax = 0;
        /// Milliseconds for each step.
        int waitCount = 0;
    };

    SideLeagueTerms ProcessData() override;
    void ResetData() override;

    void LayOutTiles();
    void Furnish(ArcadItemManager& tile, ArcadeTileItemType type);
    int64_t AmountOf(ArcadeTileItemType type) const;
    void MoveMarker(int index);
    engine::Task<> SpineProcess();
    engine::Task<> ProcessEndTile(int factorValue);

    BoardRules rules;
    RewardBases bases;
    int currentIndex = 0;

    SliderReward slider{*this};
    ui::List<ArcadItemManager> itemList{leaguePanel, "itemList"};
    ui::Button spinButton{leaguePanel, "spinButton", [this] { Play(SpineProcess()); }};
};

}  // namespace game
