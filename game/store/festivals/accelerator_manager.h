#pragma once

#include "game/slot/countdown.h"

namespace game {

/// One tier's card in the accelerator window. Its state is "taken", "ready" or "locked".
struct AcceleratorItem : ui::Group {
    using Group::Group;

    ui::Label acceleratorText{*this, "acceleratorText"};
    ui::Button buyButton{*this, "buyButton"};
};

/// The timed event in which tokens buy three tiers, each of which raises the slot machine's bets.
class AcceleratorManager : public Manager {
public:
    static constexpr int tierCount = 3;

    explicit AcceleratorManager(slotManager& hub);

    void StartProcess();
    /// Shows the window, or says why there is none.
    void Open();
    /// Marks the tiers up to this one, from 1, as bought. It takes no tokens.
    void SetAccelerator(int tier);

private:
    struct AcceleratorData {
        int itemCount;
        int itemValue;
    };
    /// A bet as it is, and after each raise.
    struct GuideRow : ui::Group {
        using Group::Group;
        struct Cell : ui::Group {
            using Group::Group;
            ui::Label text{*this, "text"};
        };
        ui::List<Cell> bets{*this, "bets"};
    };

    void ReadTiers();
    void SetItems();
    void SetupModeGuides();
    void RaiseBets(int tier);
    void AcceleratorActive(int tier);
    void End();
    /// The three tiers' percentages, and the final one.
    std::vector<int> Percents() const;

    std::vector<AcceleratorData> acceleratorData;
    int acceleratorEndValue = 0;
    int raisedTier = 0;

    ui::Screen acceleratorIcon;
    ui::Button openButton;
    Countdown timerText{*this, acceleratorIcon, "timerText"};

    ui::Dialog festivalPanel{*this, "festivalPanel", "store/Accelerator"};
    ui::List<AcceleratorItem> acceleratorItemList{festivalPanel, "acceleratorItemList"};
    ui::Bar sliderIndexImage{festivalPanel, "sliderIndexImage"};
    ui::Label sliderRewardText{festivalPanel, "sliderRewardText"};
    ui::Label factorVipText{festivalPanel, "factorVipText"};
    ui::List<GuideRow> guide{festivalPanel, "guide"};
    ui::Cue bought{festivalPanel, "bought"};
};

}  // namespace game
