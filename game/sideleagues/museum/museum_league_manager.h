#pragma once

#include "game/sideleagues/slider_reward.h"
#include "game/sideleagues/slot_prizes.h"

namespace game {

/// The museum league: one die turns a hand, the other turns a ring of exhibits against it, and the exhibit under the
/// hand pays. Antiques are the score.
class MuseumLeagueManager : public SideLeagueFrame {
public:
    explicit MuseumLeagueManager(slotManager& hub);

private:
    /// One position of the ring of exhibits. Its state is "selected" from a landing until the next roll.
    struct MuseumSlot : ui::Group {
        using Group::Group;

        SlotPrize slotType = SlotPrize::Empty;
        int slotScore = 0;
        ui::Picture slotRewardSprite{*this, "slotRewardSprite"};
        ui::Label slotScoreText{*this, "slotScoreText"};
    };

    /// A ring with the die that turns it.
    struct Ring : ui::Group {
        /// `sense` is 1 for clockwise, and else -1.
        Ring(ui::Place place, std::string_view name, int sense) : Group(place, name), sense(sense) {}

        void Throw(int face);
        /// Shows the ring after so many of its die's steps, or where it stops if the die has fewer.
        void ShowSteps(float steps);
        void Rest();

        const int sense;
        int diceNumber = 0;
        /// The position at which the last throw leaves it.
        int ringArrowIndex = 0;
        ui::Motion rotary{*this, "rotary"};
        /// Its value is the face.
        ui::Cue diceObject{*this, "diceObject"};
    };

    SideLeagueTerms ProcessData() override;
    void ResetData() override;

    engine::Task<> RotDice();
    engine::Task<> WheelRot();
    engine::Task<> RewardProcess(int factorValue);

    SlotPrizes prizes{*this};
    int rewardSlotIndex = 0;

    SliderReward slider{*this};
    Ring ring1{leaguePanel, "ring1", -1};
    Ring ring2{leaguePanel, "ring2", 1};
    ui::List<MuseumSlot> slotList{leaguePanel, "slotList"};
    ui::Button rollButton{leaguePanel, "rollButton", [this] { Play(RotDice()); }};
};

}  // namespace game
