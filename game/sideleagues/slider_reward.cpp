/*
 * Fills a bar step by step and pays play currency whenever it is full, after which the rules give
 * the next level a new capacity and reward. SliderProcess splits incoming progress at level
 * borders, Fill animates each piece, and PayLevel pays and moves on. Configure and then Reset have
 * to come first, because the capacity is both the divisor of the bar and what lets the loop
 * advance.
 */
#include "game/sideleagues/slider_reward.h"

#include "game/sideleagues/side_league_frame.h"

namespace game {
namespace {

constexpr auto announceTime = 1.4s;
constexpr auto fillTime = 1s;
constexpr auto payTime = 1.55s;

}  // namespace

void SliderReward::Reset() {
    level = {rules.sliderValueBase, rules.sliderRewardBase};
    sliderCount = sliderLevel = 0;
    ShowLevel();
}

// With 7 of 10 filled, a value of 8 first adds 3 and pays the level; the other 5 then count
// towards the next one.
engine::Task<> SliderReward::SliderProcess(int value) {
    while (value > 0) {
        const int room = level.sliderValueMax - sliderCount;
        const int step = std::min(value, room);
        log("{} Slider Process ,factorValue : {} ,offset: {}", profile.stem, step, room);
        co_await Fill(step);
        if (step == room) co_await PayLevel();
        value -= step;
    }
}

engine::Task<> SliderReward::Fill(int step) {
    levelUpSlider.Play(fmt::format("+{}", step));
    co_await engine::RealTime(announceTime);
    co_await engine::Tween(fillTime, engine::Ease::Linear, [this, step](float progress) {
        ShowCount(static_cast<float>(sliderCount) + static_cast<float>(step) * progress);
    });
    // Added only after the tween, whose frames all start from the old count.
    sliderCount += step;
}

engine::Task<> SliderReward::PayLevel() {
    // Pays the finished level's reward before that level is replaced. The second-last stake is the
    // unit to which the next reward is rounded.
    co_await frame.WinCurrency(level.sliderRewardValue, payTime);
    level = rules.After(level, frame.stake.SecondLast());
    sliderCount = 0;
    ++sliderLevel;
    ShowLevel();
}

void SliderReward::ShowLevel() {
    sliderLevelText.Set(std::to_string(sliderLevel));
    sliderRewardValueText.Set(MireUtility::DigitNumber(level.sliderRewardValue));
    ShowCount(0);
}

void SliderReward::ShowCount(float count) {
    slider.Set(static_cast<double>(count) / level.sliderValueMax);
    slider.SetText(fmt::format("{}/{}", RoundHalfEven(count), level.sliderValueMax));
}

}  // namespace game
