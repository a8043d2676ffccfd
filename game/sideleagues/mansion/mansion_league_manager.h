#pragma once

#include "game/sideleagues/side_league_frame.h"
#include "game/sideleagues/slider_reward.h"

namespace game {

/// The mansion league: ten boxes are shown, closed and spun on a table, and the player picks one. Traps take hearts,
/// and every other box scores.
class MansionLeagueManager : public SideLeagueFrame {
public:
    enum class MansionItemType { Trap, Elixir, Coin, Food, Xp, Heart, Crown };

    explicit MansionLeagueManager(slotManager& hub);

private:
    /// One box. Its state is "covered", "open", or "picked" for the open one that the player chose.
    struct MansionLeagueItem : ui::Group {
        using Group::Group;

        MansionItemType itemType = MansionItemType::Trap;
        /// At a stake of 1.
        int scoreValue = 0;
        ui::Button pickButton{*this, "pickButton"};
        ui::Picture rewardImage{*this, "rewardImage"};
        ui::Label rewardText{*this, "rewardText"};
    };

    SideLeagueTerms ProcessData() override;
    void ResetData() override;
    engine::Task<> Opening() override;
    void OnClosed() override { RestWheel(); }

    void ItemSetup(MansionLeagueItem& item, MansionItemType type);
    void SetBoxes(const std::string& state);
    engine::Task<> RotItem(MansionLeagueItem& item);
    engine::Task<> RewardSet(const MansionLeagueItem& item, int factorValue);
    engine::Task<> PayContent(MansionItemType type, int factorValue);
    engine::Task<> ItemsOff(int factorValue);
    engine::Task<> RotWheel();
    void RestWheel();

    RewardBases bases;
    int scoreCrown = 0;
    int scoreMin = 0;
    int scoreMax = 0;
    engine::TaskHandle blurActive;

    SliderReward slider{*this};
    ui::List<MansionLeagueItem> itemList{leaguePanel, "itemList"};
    ui::Motion rotary{leaguePanel, "rotary"};
    ui::Panel rotaryBlur{leaguePanel, "rotaryBlur"};
};

}  // namespace game
