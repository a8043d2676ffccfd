/*
 * Runs the rewarded video panel, where views add up to points and a filled step pays out. The
 * reward table arrives through the bundle receiver, and SetSliderText turns the line at
 * VideoNumber into the present step. A click goes from VideoButton to AdShowVideo, then to
 * CountView, which updates the save and may call PayStep, and last to SliderAnimate, which merely
 * shows the result. The lock between views is not stored as such but worked out from the time of
 * the last view and the number of views so far.
 */
#include "game/slot/video/video_manager.h"

#include "engine/ports/adverts.h"
#include "game/core/texts.h"
#include "game/slot/bundle_manager.h"
#include "game/slot/level/reward_factor.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/reward.h"
#include "game/slot/reward_report.h"

namespace game {
namespace {

constexpr auto placementId = "4b7e0c92-1f5a-4d38-9e26-7a0b3c8d5f14";
constexpr auto shortestView = 10s;
constexpr int iconOrder = 90;
constexpr int placeInElixirRound = 40;

}  // namespace

VideoManager::VideoManager(slotManager& hub)
    : Manager(hub, "VideoManager"),
      icon(*this, "icon", "slot/gifts/VideoIcon", Get<MainPages>().eventIcons, iconOrder) {
    Get<BundleManager>().AddReceiver([this](const TextAssetBundleManager& assets) {
        rewardArray = SplitLines(assets.videoData);
        Log("Video _rewardArray count : {}", rewardArray.size());
        EnableProcess();
    });
    // The panel offers itself when elixir runs out, but not in village 0 and not while the play
    // button is still locked.
    Get<ActivePanelManager>().AddElixirEndPanel(placeInElixirRound, [this] {
        if (Ready() && Save().VillageNumber > 0 && Now() >= LockEnd()) Open();
    });
    iconButton.onClick = [this] {
        if (Get<MainPages>().OpenIcon(videoPanel)) Open();
    };
    buttonTimer.onTick = [this](TimeSpan left) {
        buttonTimer.Set(fmt::format("{} {}", left.WholeSeconds(), Text("videoError2")));
    };
}

// The step can be read before the server's time is known, and then the icon stays hidden. Open
// calls this again, so a time that has arrived since is taken into account.
void VideoManager::EnableProcess() {
    if (!rewardArray.empty()) SetSliderText();
    icon.SetShown(Ready());
}

void VideoManager::Open() {
    EnableProcess();
    if (!Ready()) return MessageSet(Text("afterTryDes2"));
    messageText.Set({});
    ShowLock();
    videoPanel.Show();
    // A step that an older game filled and did not pay.
    if (StepFilled()) ShowReward(PayStep());
}

// Missing or unreadable text gives the earliest date, which means unlocked. VideoSeen already
// includes the last view here, so the 10th view locks for one minute and the 11th for two.
DateTime VideoManager::LockEnd() const {
    const auto videoTimer = DateTime::TryParse(Prefs().GetString("pVideoTimer"));
    return videoTimer ? *videoTimer + video::LockTime(Save().VideoSeen) : DateTime::Min();
}

// A token step pays exactly 1, whatever the table says and however far the amount has grown.
Reward VideoManager::StepReward() const {
    const Reward& base = step->reward;
    return {base.kind, base.kind == RewardKind::Token ? 1 : base.amount};
}

void VideoManager::SetSliderText() {
    Save().VideoNumber = video::WrapStep(Save().VideoNumber);
    try {
        video::Step read = video::ReadStep(rewardArray.at(static_cast<size_t>(Save().VideoNumber)));
        // The line is read and grown in a local, and step is assigned last. A bad line or index
        // therefore leaves step as it was; if it was still empty, Ready stays false and the icon
        // hidden.
        read.reward.amount =
            StoredRewardFactor(Prefs(), reward_factors::Video).Grow(read.reward.amount, Save().UserVipType);
        step = read;
    } catch (const std::exception& error) {
        return Log("Video Setup Error : {}", error.what());
    }
    ShowPoints();
    rewardIcon.Set(*this, StepReward());
}

void VideoManager::ShowPoints() {
    sliderImage.Set(Save().VideoCount, step->rewardCap);
    sliderImage.SetText(fmt::format("{} / {}", Save().VideoCount, step->rewardCap));
}

void VideoManager::ShowLock() {
    const bool locked = Now() < LockEnd();
    buttonTimer.SetShown(locked);
    if (locked) buttonTimer.RunUntil(LockEnd(), [this] { buttonTimer.Hide(); });
}

void VideoManager::VideoButton() {
    if (watching) return;
    if (Now() < LockEnd()) return PlaySound("error");
    Start(AdShowVideo());
}

engine::Task<> VideoManager::AdShowVideo() {
    using Outcome = engine::Adverts::Outcome;
    // While this flag is up, a second click is ignored and the panel's close handler keeps the
    // panel shown.
    const auto busy = engine::Raise(watching);
    messageText.Set(Text("videoError1") + "\n" + Text("multiDevError4"));
    const engine::Duration timeShowStart = runtime.clock.Now();
    Outcome outcome{};
    {
        const auto cover = loading.Hold();
        outcome = co_await runtime.ports.adverts->ShowRewarded(placementId);
    }

    if (outcome == Outcome::Skipped) {
        messageText.Set(Text("videoError6") + "\n" + Text("videoError7"));
        MessageSet(Text("videoError5"));
    } else if (outcome == Outcome::Unavailable || runtime.clock.Now() < timeShowStart + shortestView) {
        // A view that ends in under ten seconds is treated like a missing advert: after 8 s the
        // player gets the message, but no point and no lock.
        messageText.Set(Text("afterTryDes2"));
    } else {
        // The argument is evaluated before the animation starts, so point and payment are already
        // in the save if the player quits during it.
        co_await SliderAnimate(CountView());
    }
}

std::optional<Reward> VideoManager::CountView() {
    Increase(Save().VideoSeen);
    Increase(Save().VideoCount);
    Prefs().SetString("pVideoTimer", Now().ToString());
    Analytics().DesignEvent("VideoWall:Show");
    messageText.Set({});
    // ShowLock reads both VideoSeen and the timer text, so it has to follow their update.
    ShowLock();
    if (StepFilled()) return PayStep();
    slManager.FuncSaveForce();
    return std::nullopt;
}

engine::Task<> VideoManager::SliderAnimate(std::optional<Reward> paid) {
    fadeVideoIcon.Play("+1", "icon/video");
    co_await engine::RealTime(1.2s);
    ShowPoints();
    PlaySound("tick");
    co_await engine::RealTime(0.5s);
    if (paid) ShowReward(*paid);
}

// The reward is copied first because SetSliderText replaces step at the end. Points beyond the cap
// carry over: 7 points against a cap of 5 leave 2 for the next step. Needs a step that is set and
// filled.
Reward VideoManager::PayStep() {
    const Reward paid = StepReward();
    Get<Rewards>().Grant(paid);
    ReportGain(Analytics(), paid, "Action", "Video");
    Save().VideoCount = std::max(Save().VideoCount - step->rewardCap, 0);
    Increase(Save().VideoNumber);
    slManager.FuncSaveForce();
    SetSliderText();
    return paid;
}

void VideoManager::ShowReward(const Reward& paid) {
    prizeIcon.Set(PictureOf(paid));
    rewardCountText.Set(MireUtility::DigitNumber(paid.amount));
    rewardDesText.Set(AmountStr(paid.amount) + " " + Text(WordTagOf(paid.kind)));
    PlaySound("reward");
    rewardItem.Show();
}

void VideoManager::RewardClosed() {
    rewardItem.Hide();
    // Points carried over may fill the next step too. With 7 points and caps of 3 and 4, the first
    // payment leaves 4, and closing its pop-up pays the second step.
    if (StepFilled()) ShowReward(PayStep());
}

}  // namespace game
