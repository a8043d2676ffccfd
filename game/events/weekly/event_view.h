#pragma once

#include "game/events/progress_bar_detail_manager.h"
#include "game/events/weekly/event_profile.h"
#include "game/events/weekly/weekly_rules.h"
#include "game/slot/countdown.h"

namespace game {

/// What the player sees of a running weekly event: the bar above the machine, and the page that explains it.
/// The state of both is the event's tint.
class WeeklyEventView : public Manager {
public:
    explicit WeeklyEventView(slotManager& hub);

    void Describe(std::string name, const EventProfile& profile, std::span<const int> actionValueList);
    void SetupNewItemSprite(const std::string& eventSprite);
    void SetProgress(int64_t points, int64_t target);
    void SetRewardData(const CheckpointPrize& prize);
    /// The look of a ladder that has been climbed to its end.
    void SetFinished();
    /// Runs the bar from one count of points to another.
    engine::Task<> EventSliderAnimate(int64_t from, int64_t to, int64_t target);

    ui::Screen sliderObject;
    ui::Dialog eventPanel{*this, "eventPanel", "events/weekly/Event"};
    ui::Button openButton{sliderObject, "openButton"};
    ui::Button rankButton{sliderObject, "rankButton"};
    ui::Button boardButton{eventPanel, "boardButton"};
    ui::Button detailButton{eventPanel, "detailButton"};
    ProgressBarDetailManager detailPanel{*this, "detailPanel", "eventPrizes", "teal"};
    ui::Cue checkpointPassed{sliderObject, "checkpointPassed"};

    // The bar and the page both show these.
    ui::Picture eventIconObj{*this, "eventIconObj"};
    Countdown challengeTimer{*this, *this, "challengeTimer"};
    ui::Label rankTextIcon{*this, "rankTextIcon"};
    ui::Panel rankLoadingIcon{*this, "rankLoadingIcon"};

private:
    /// A line of the explanation. The number behind `text` is how many symbols it shows.
    struct Part : ui::Group {
        using Group::Group;
        bool showsEventSprite = false;
        ui::Picture icon{*this, "icon"};
        ui::Label text{*this, "text"};
        ui::Label countText{*this, "countText"};
    };

    void DeActiveExtra() { eventExtraRewardText.Hide(); }

    ui::Label challengeHeader{*this, "challengeHeader"};
    ui::Bar challengeSlider{*this, "challengeSlider"};
    ui::Picture eventRewardIcon{*this, "eventRewardIcon"};
    ui::Label eventRewardText{*this, "eventRewardText"};
    ui::Label eventExtraRewardText{*this, "eventExtraRewardText"};
    ui::List<Part> parts{eventPanel, "parts"};
    ui::Button playButton{eventPanel, "playButton"};
};

}  // namespace game
