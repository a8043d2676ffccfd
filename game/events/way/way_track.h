#pragma once

#include "game/events/lottery.h"
#include "game/events/way/way_rules.h"
#include "game/slot/countdown.h"
#include "game/slot/panels/help_panel.h"
#include "game/store/offers/goods_view.h"

namespace game {

struct LeagueSeason;

/// One level on the track. Its state is "passed", "current" or "ahead", and that of a reward "taken", "ready" or none.
struct WayItem : ui::Group {
    using Group::Group;
    void SetItem(const Manager& owner, const MainSaveData& save, const WayStep& step, int countItem);

    ui::Label countText{*this, "countText"};
    RewardView free{*this, "free"};
    RewardView golden{*this, "golden"};
    ui::Panel lockImage{*this, "lockImage"};
};

/// The Golden Way's page: the levels with their two lines of rewards, and the claim of those that are passed.
class WayTrack : public Manager {
public:
    explicit WayTrack(slotManager& hub);

    /// Reads and draws the levels. After a failure the track is empty, and the next opening reads again.
    engine::Task<> Load();
    WaySteps Steps() const { return wayBuckets; }
    /// Every level is passed.
    bool Complete() const { return !wayBuckets.empty() && Save().WayLevel >= std::ssize(wayBuckets); }

    void ShowSeason(const LeagueSeason& season, const LotteryTicketData& ticket);
    /// Passes the levels that the way score has reached.
    void Advance();
    /// Shows the claim panel, if any reward waits.
    void CheckReward();
    /// For a pass that has just been bought: opens the golden locks one by one.
    void UnlockAll();
    /// Way score that is in the save but whose pop-up is still to come: the track is drawn as though it had not yet
    /// been added, and `ShowHeld` adds it to the drawing as its pop-up shows.
    void HoldBack(int64_t score);
    void ShowHeld(int64_t score);
    int64_t Held() const { return held; }

    ui::Dialog wayPanel{*this, "wayPanel", "events/way/Track"};

private:
    void OpenWayPanel();
    engine::Task<> LoadAgain();
    void Draw();
    void DrawProgress(const MainSaveData& save);
    /// The save, with the levels and the score that the pop-ups have shown so far.
    MainSaveData Shown() const;
    void WayLevelGiftSet();
    engine::Task<> UnlockAllLockImage();

    std::vector<WayStep> wayBuckets;
    engine::TaskHandle reloading;
    int64_t held = 0;

    ui::Label seasonText{wayPanel, "seasonText"};
    Countdown endTimeText{*this, wayPanel, "endTimeText"};
    ui::Bar slider{wayPanel, "slider"};
    /// The level being played, to which the list scrolls.
    ui::Label counterText{wayPanel, "counterText"};
    ui::Panel endBox{wayPanel, "endBox"};
    LotteryTerms ticketBox{wayPanel, "ticketBox"};
    ui::List<WayItem> wayItemList{wayPanel, "wayItemList"};
    ui::Button goldenVipButton{wayPanel, "goldenVipButton"};
    /// Its state is "calling" until the player is used to the page.
    ui::Button missionButton{wayPanel, "missionButton"};
    ui::Button boardButton{wayPanel, "boardButton"};
    ui::Button prizesButton{wayPanel, "prizesButton"};
    ui::Button rewardButton{wayPanel, "rewardButton", [this] { CheckReward(); }};
    ui::Button helpButton{wayPanel, "helpButton", [this] { helpPanel.Show(); }};
    HelpPanel helpPanel{*this, "helpPanel", "way/emblem", "wayTitle", "wayHelp"};

    ui::Dialog claimPanel{*this, "claimPanel", "events/way/Claim"};
    GoodsView claimItems{claimPanel, "claimItems"};
    ui::Button claimButton{claimPanel, "claimButton", [this] { WayLevelGiftSet(); }};
};

}  // namespace game
