#pragma once

#include "game/slot/countdown.h"
#include "game/slot/rewards.h"
#include "game/slot/video/video_rules.h"

namespace game {

/// Rewarded video: each view is a point, and the points of a step buy its reward.
class VideoManager : public Manager {
public:
    explicit VideoManager(slotManager& hub);

    /// Shows the icon and the present step, once both the table and the server's time are known.
    void EnableProcess();
    void Open();

private:
    bool Ready() const { return step && Now() != DateTime::Min(); }
    bool StepFilled() const { return Save().VideoCount >= step->rewardCap; }
    DateTime LockEnd() const;
    Reward StepReward() const;

    void SetSliderText();
    void ShowPoints();
    void ShowLock();
    void VideoButton();
    engine::Task<> AdShowVideo();
    /// Counts the view, and pays the step that it fills, before anything moves.
    std::optional<Reward> CountView();
    engine::Task<> SliderAnimate(std::optional<Reward> paid);
    /// Pays a filled step and writes the save; the pop-up only shows what was paid.
    Reward PayStep();
    void ShowReward(const Reward& paid);
    void RewardClosed();

    std::vector<std::string> rewardArray;
    /// The present step, with its amount grown by the player level.
    std::optional<video::Step> step;
    bool watching = false;

    ui::Screen icon;
    ui::Button iconButton{icon, "iconButton"};

    ui::Dialog videoPanel{*this, "videoPanel", "slot/gifts/Video", [this] { videoPanel.SetShown(watching); }};
    ui::Bar sliderImage{videoPanel, "sliderImage"};
    RewardView rewardIcon{videoPanel, "rewardIcon"};
    ui::Label messageText{videoPanel, "messageText"};
    ui::Panel loading{videoPanel, "loading"};
    ui::Cue fadeVideoIcon{videoPanel, "fadeVideoIcon"};
    ui::Button playButton{videoPanel, "playButton", [this] { VideoButton(); }};
    Countdown buttonTimer{*this, videoPanel, "buttonTimer"};

    ui::Dialog rewardItem{*this, "rewardItem", "slot/gifts/VideoReward", [this] { RewardClosed(); }};
    ui::Picture prizeIcon{rewardItem, "prizeIcon"};
    ui::Label rewardCountText{rewardItem, "rewardCountText"};
    ui::Label rewardDesText{rewardItem, "rewardDesText"};
};

}  // namespace game
