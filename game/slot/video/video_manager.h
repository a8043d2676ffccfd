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
    void CountView();
    engine::Task<> SliderAnimate();
    void OfferReward();
    void GetReward();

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

    ui::Dialog rewardItem{*this, "rewardItem", "slot/gifts/VideoReward", [this] { GetReward(); }};
    ui::Picture prizeIcon{rewardItem, "prizeIcon"};
    ui::Label rewardCountText{rewardItem, "rewardCountText"};
    ui::Label rewardDesText{rewardItem, "rewardDesText"};
};

}  // namespace game
