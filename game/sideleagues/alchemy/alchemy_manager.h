#pragma once

#include "game/sideleagues/alchemy/alchemy_rules.h"
#include "game/sideleagues/side_league_frame.h"

namespace game {

/// The alchemist's league: energy buys throws of three dice, whose recipes score stars.
class AlchemyManager : public SideLeagueFrame {
public:
    explicit AlchemyManager(slotManager& hub);

private:
    struct AlchemySlotItem : ui::Group {
        using Group::Group;

        ui::Picture itemImage{*this, "itemImage"};
    };

    /// A column of symbols beside the dice. It is decoration, and scores nothing.
    struct AlchemySlot : ui::Group {
        using Group::Group;

        ui::List<AlchemySlotItem> itemList{*this, "itemList"};
    };

    /// A line of the score table. Its state is "selected" after a throw that matched it.
    struct RecipeRow : ui::Group {
        using Group::Group;

        int score = 0;
        ui::Label recipeScoreText{*this, "recipeScoreText"};
    };

    SideLeagueTerms ProcessData() override;
    void ResetData() override;

    engine::Task<> MoveSlots();
    engine::Task<> DiceRotate(int factorValue);
    engine::Task<> PayTriple(alchemy::Recipe recipe, int factorValue);
    void Highlight(std::optional<alchemy::Recipe> recipe);
    void ShuffleReels();
    void SetItemAdvanced();

    RewardBases bases;

    ui::List<AlchemySlot> slotList{leaguePanel, "slotList"};
    ui::List<RecipeRow> scoreList{leaguePanel, "scoreList"};
    ui::Panel dice{leaguePanel, "dice"};
    ui::Cue diceLeft{dice, "diceLeft"};
    ui::Cue diceRight{dice, "diceRight"};
    ui::Cue diceDown{dice, "diceDown"};
    ui::Button rollButton{leaguePanel, "rollButton", [this] { Play(MoveSlots()); }};
};

}  // namespace game
