#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/countdown.h"
#include "game/slot/rewards.h"

namespace game {

/// The team mine: a box of materials every eight hours, and one ruby for each full set of the seven.
class TeamUpgradeManager : public Manager {
public:
    explicit TeamUpgradeManager(slotManager& hub);

    /// Offers the box or counts down to it, once the server's time is known.
    void StartBox();
    /// Takes one of a material; false when the player has none.
    bool ReduceMineItem(int itemType);

private:
    /// Shows the save's counts. Anyone may change those, so it runs whenever the mine is opened.
    void SetItems();
    int ProcessRubyGetCount() const;
    void SetupGiftBox();
    void GetRubyButton();
    /// Takes sets of materials out of the save and gives a ruby for each.
    void Convert(int rubies);
    /// A conversion, made as its news line is posted; or one that another save made for the account, or this one in a
    /// file that was lost since, made here from its news line, which the server keeps.
    void ChargeConversion(const Outbox::Letter& letter);

    ui::Button mineButton;
    ui::Panel notifyIcon{mineButton, "notifyIcon"};

    ui::Dialog minePanel{*this, "minePanel", "social/teams/Mine"};
    ui::List<RewardView> upgradeItemList{minePanel, "upgradeItemList"};
    ui::Label rubyCountText{minePanel, "rubyCountText"};
    ui::Label rubeGetCountText{minePanel, "rubeGetCountText"};
    ui::Button convertButton{minePanel, "convertButton", [this] { GetRubyButton(); }};
    ui::Button openBox{minePanel, "openBox", [this] { SetupGiftBox(); }};
    Countdown boxTimer{*this, minePanel, "boxTimer"};

    ui::Dialog rubyFade{*this, "rubyFade", "social/teams/Rubies"};
    ui::Label rubeGetCountTextFade{rubyFade, "rubeGetCountTextFade"};
    ui::Label gemFadeText{rubyFade, "gemFadeText"};

    Outbox::Subscription conversions;
};

}  // namespace game
