#pragma once

#include "game/sideleagues/frame/frame_part.h"
#include "game/sideleagues/side_rules.h"

namespace game {

/// A bar that scoring moves fill, and that pays play currency each time it is full. A league that has one holds it
/// as a member, and shows it with `Slider {}`.
class SliderReward : FramePart {
public:
    using FramePart::FramePart;

    void Configure(const ConfigFields& fields) { rules = SliderRules::Read(fields); }
    /// Back to the first level, for a new game.
    void Reset();
    /// Adds progress, and pays every level that it fills.
    engine::Task<> SliderProcess(int value);

private:
    engine::Task<> Fill(int step);
    engine::Task<> PayLevel();
    void ShowLevel();
    void ShowCount(float count);

    SliderRules rules;
    SliderLevel level;
    int sliderCount = 0;
    int sliderLevel = 0;

    ui::Bar slider{leaguePanel, "slider"};
    ui::Label sliderLevelText{leaguePanel, "sliderLevelText"};
    ui::Label sliderRewardValueText{leaguePanel, "sliderRewardValueText"};
    ui::Cue levelUpSlider{leaguePanel, "levelUpSlider"};
};

}  // namespace game
