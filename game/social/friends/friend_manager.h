#pragma once

#include "game/slot/countdown.h"
#include "game/slot/panels/help_panel.h"
#include "game/slot/rewards.h"
#include "game/social/friends/hearts.h"

namespace game {

class FriendManager;

/// The row of one friend. It stays hidden until it is given one.
struct FriendItem : ui::Group {
    FriendItem(ui::Place place, std::string_view name, FriendManager& friends);

    std::string userId;
    ui::Label nameText{*this, "nameText"};
    ui::Button profileButton{*this, "profileButton"};
    ui::Button sendButton{*this, "sendButton"};
    ui::Button getButton{*this, "getButton"};
};

/// The friends panel and the daily hearts. No source of friends feeds it yet: one would fill the rows with
/// CheckHeartData, and hand arriving hearts to SetupGetItem.
class FriendManager : public Manager {
public:
    explicit FriendManager(slotManager& hub);

    /// Opens the panel, with a row for each friend that the player's level allows.
    void SetupFriendItems();
    /// Gives a row its friend.
    void CheckHeartData(const std::string& fId, FriendItem& fItem);
    /// A heart has come from this friend.
    void SetupGetItem(std::string_view senderId);
    /// Collects the friend's heart, within the day's cap.
    void GetHeart(std::string_view id);

    void OnAwake() override { Prefs().SetString(HeartDataKey, ""); }

private:
    static constexpr std::string_view HeartDataKey = "pHeartData";

    void StartProcess();
    void NewDayData();
    HeartList GetHeartData() const { return HeartList(Prefs().GetString(HeartDataKey)); }
    void ResetHeartData(HeartList hearts);
    HeartLadder GetRewardBucket() const;
    void ShowLadder();
    engine::Task<> SetRemainder(int points);
    void AccountOpen();

    ui::Dialog friendPanel{*this, "friendPanel", "social/friends/Friends"};
    ui::Panel friendHelp{friendPanel, "friendHelp"};
    ui::Button helpButton{friendPanel, "helpButton", [this] { friendHelp.SetShown(!friendHelp.Shown()); }};
    ui::Button accountButton{friendPanel, "accountButton", [this] { AccountOpen(); }};
    ui::Label friendCapText{friendPanel, "friendCapText"};
    ui::Label heartTypeText{friendPanel, "heartTypeText"};
    ui::Bar heartSlider{friendPanel, "heartSlider"};
    RewardView nextReward{friendPanel, "nextReward"};
    ui::Cue fadeHeart{friendPanel, "fadeHeart"};
    ui::Panel autoNotification{friendPanel, "autoNotification"};
    ui::Panel getDisablePanel{friendPanel, "getDisablePanel"};
    ui::Panel noFriends{friendPanel, "noFriends"};
    ui::List<FriendItem> friendItems{friendPanel, "friendItems"};
    Countdown timerText{*this, friendPanel, "timerText"};
    HelpPanel capGiftHelp{*this, "capGiftHelp", "icon/heart", "menuFriends", "friendsHeartCap"};
};

}  // namespace game
