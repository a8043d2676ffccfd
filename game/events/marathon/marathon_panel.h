#pragma once

#include "game/events/marathon/marathon_manager.h"

namespace game {

/// The marathon's page with its prizes, bars, packs and latest buyers, and its promotion and help.
class MarathonPanel : public Manager {
public:
    explicit MarathonPanel(slotManager& hub);

    /// Opens the page, or says why there is nothing to buy.
    void PanelOpen();
    /// Sets out the packs and the help's tables.
    void SetupConfig();
    void ShowTotals();
    void ShowMinutes(int minutes);
    /// Puts the promotion among the opening panels.
    void Promote();
    /// Closes all that needs a running marathon.
    void Retreat();

private:
    /// Its state is "locked" until the first milestone lets it grow.
    struct PrizeView : ui::Group {
        using Group::Group;
        ui::Label amountText{*this, "amountText"};
        ui::Label factorText{*this, "factorText"};
    };
    struct PackView : ui::Group {
        using Group::Group;
        ui::Label tokenText{*this, "tokenText"};
        ui::Label timeText{*this, "timeText"};
        ui::Button buyButton{*this, "buyButton"};
    };
    struct MarathonActionItem : ui::Group {
        using Group::Group;
        ui::Label nameText{*this, "nameText"};
        ui::Label desText{*this, "desText"};
    };
    /// A line of the help: a count of packs, and what it earns.
    struct StepView : ui::Group {
        using Group::Group;
        ui::Label countText{*this, "countText"};
        ui::Label percentText{*this, "percentText"};
    };
    struct MilestoneView : StepView {
        using StepView::StepView;
        ui::Label secondPercentText{*this, "secondPercentText"};
    };

    void OpenIcon();
    void SetupHelp();
    void Redraw();
    void SetupAddRewardText(PrizeView& view, const MarathonPrize& prize) const;
    void SetupNewTokenTimes();
    void SetupBars();

    MarathonManager& marathon;
    /// Each reading flips between the sums, and the base amounts with their percents.
    bool showsBase = true;

    ui::Label numberText{*this, "numberText"};
    ui::Label timerText{*this, "timerText"};
    PrizeView topPrize{*this, "topPrize"};
    PrizeView secondPrize{*this, "secondPrize"};

    ui::Dialog marathonPanel{*this, "marathonPanel", "events/marathon/Marathon"};
    ui::Bar totalSlider{marathonPanel, "totalSlider"};
    ui::Label levelText{marathonPanel, "levelText"};
    ui::Bar ownSlider{marathonPanel, "ownSlider"};
    ui::Label ownRewardText{marathonPanel, "ownRewardText"};
    ui::Label boosterText{marathonPanel, "boosterText"};
    ui::Label scoreMeText{marathonPanel, "scoreMeText"};
    ui::List<PackView> packs{marathonPanel, "packs"};
    ui::List<MarathonActionItem> actionItemList{marathonPanel, "actionItemList"};
    ui::Button helpButton{marathonPanel, "helpButton", [this] { helpPanel.Show(); }};
    /// On the two bars, until the player knows the page.
    ui::Button totalDetailButton{marathonPanel, "totalDetailButton", [this] { helpPanel.Show(); }};
    ui::Button ownDetailButton{marathonPanel, "ownDetailButton", [this] { helpPanel.Show(); }};
    ui::Button boardButton{marathonPanel, "boardButton"};
    ui::Panel boardHelp{marathonPanel, "boardHelp"};

    ui::Screen itemFade{*this, "itemFade", "events/marathon/Minutes", ui::Layer::Effect};
    ui::Label itemFadeText{itemFade, "itemFadeText"};

    ui::Dialog promotePanel{*this, "promotePanel", "events/marathon/Promotion"};
    /// Shown until the marathon starts.
    ui::Widget timeStartText{promotePanel, "timeStartText"};
    ui::Button goButton{promotePanel, "goButton"};

    ui::Dialog helpPanel{*this, "helpPanel", "events/marathon/Help"};
    ui::Label rulesText{helpPanel, "rulesText"};
    ui::List<MilestoneView> milestones{helpPanel, "milestones"};
    ui::List<StepView> checkpoints{helpPanel, "checkpoints"};
};

}  // namespace game
