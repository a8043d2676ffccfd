/*
 * Draws the running event on the bar and its page, from values that the caller hands in; it keeps
 * no progress of its own. Describe comes first for an event, since it rebuilds the lines of the
 * explanation. SetupNewItemSprite then puts the event's picture into them, and can run again when
 * a better picture arrives.
 */
#include "game/events/weekly/event_view.h"

#include "game/hooks/destinations.h"
#include "game/slot/panels/main_pages.h"

namespace game {
namespace {

constexpr int barOrder = -10;

}  // namespace

WeeklyEventView::WeeklyEventView(slotManager& hub)
    : Manager(hub, "WeeklyEventView"),
      sliderObject(*this, "sliderObject", "events/weekly/EventBar", Get<MainPages>().eventBar, barOrder) {
    detailPanel.note.Set(Text("eventPrizesNote"));
    openButton.onClick = [this] { Get<MainPages>().OpenIcon(eventPanel); };
    playButton.onClick = [this] {
        eventPanel.Hide();
        GoTo(hooks::Destination::SlotMachine);
    };
}

void WeeklyEventView::Describe(std::string name, const EventProfile& profile, std::span<const int> actionValueList) {
    challengeHeader.Set(std::move(name));
    sliderObject.SetState(profile.tint);
    eventPanel.SetState(profile.tint);
    detailPanel.SetState(profile.tint);
    parts.Clear();
    // The shorter list decides: five plays with three configured values give three lines.
    for (size_t index = 0; index < std::min(profile.plays.size(), actionValueList.size()); ++index) {
        const FeedingPlay& play = profile.plays[index];
        Part& part = parts.Add();
        // Remembered so that SetupNewItemSprite can find the lines whose picture is still to come.
        part.showsEventSprite = play.picture.empty();
        part.icon.Set(std::string(play.picture));
        part.text.Set(Text(play.textTag), play.symbols);
        part.countText.Set(std::to_string(actionValueList[index]));
    }
}

void WeeklyEventView::SetupNewItemSprite(const std::string& eventSprite) {
    eventIconObj.Set(eventSprite);
    for (Part& part : parts) {
        if (part.showsEventSprite) part.icon.Set(eventSprite);
    }
}

void WeeklyEventView::SetProgress(int64_t points, int64_t target) {
    challengeSlider.Set(points, target);
    challengeSlider.SetText(fmt::format("{} / {}", points, target));
}

void WeeklyEventView::SetRewardData(const CheckpointPrize& prize) {
    const bool chest = prize.reward.kind == RewardKind::Chest;
    eventRewardIcon.Set(PictureOf(prize.reward));
    // The amount already contains the festival bonus, which has its own label: 1500 with a bonus
    // of 500 is split into 1000 and 500. A chest has no number.
    eventRewardText.Set(chest ? "" : AmountStr(prize.reward.amount - prize.festivalBonus, UnitWords::Short));
    if (prize.festivalBonus == 0) return DeActiveExtra();
    eventExtraRewardText.Set(AmountStr(prize.festivalBonus, UnitWords::Short));
    eventExtraRewardText.Show();
}

void WeeklyEventView::SetFinished() {
    challengeSlider.Set(1.0);
    challengeSlider.SetText(Text("eventLadderDone"));
    eventRewardIcon.Set("icon/check");
    eventRewardText.Set("");
    DeActiveExtra();
}

engine::Task<> WeeklyEventView::EventSliderAnimate(int64_t from, int64_t to, int64_t target) {
    constexpr int steps = 10;
    co_await engine::RealTime(0.1s);
    // The shown value grows by a tenth of the points at each step, in single precision, and is written cut.
    float shown = static_cast<float>(from);
    // From 20 to 50 the step is 3, so the bar reads 23, 26 and on towards 50.
    const float step = static_cast<float>(to - from) / steps;
    for (int count = 0; count < steps; ++count) {
        shown += step;
        SetProgress(Truncate(shown), target);
        co_await engine::RealTime(0.077s);
    }
}

}  // namespace game
