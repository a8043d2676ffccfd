#pragma once

#include "game/slot/countdown.h"
#include "game/social/duel/duel_side.h"

namespace game {

struct DuelDataV2;

/// All that the player sees of the current duel: its icon, its bar, its panel and its pop-ups. The pop-ups take no
/// presses and go by themselves, since a duel begins and ends in the middle of play.
class DuelView : public Manager {
public:
    static constexpr auto outcomeTime = 3.1s;
    /// How often a shown pop-up looks whether a dialog has come over the pages.
    static constexpr engine::Duration popUpLook = 100ms;
    /// After the outcome: the win's pop-up, then its tokens, then its chest, each that long after the one before.
    static constexpr auto winShown = 0.5s;
    static constexpr auto tokensShown = 0.1s;
    static constexpr auto chestShown = 2.5s;

    explicit DuelView(slotManager& hub);

    /// Puts player 1 on side 1 and player 2 on side 2.
    void ShowDuel(const DuelDataV2& duel);
    /// Totals only rise, so an answer that arrives late takes nothing back.
    void ShowScores(DuelTally own, DuelTally opponent);
    void ShowRunning(DateTime endTime, std::function<void()> onEnd);
    void AnnounceStart();
    void ShowOutcome(DuelOutcome outcome);
    void ShowWin();
    void ShowTokens(int count);

    bool HasDuel() const { return duelIcon.Shown(); }
    const std::string& IconPath() const { return iconButton.Path(); }

    ui::Dialog duelPanel{*this, "duelPanel", "social/duel/Duel"};

private:
    void SetupRules();
    void SetupStanding();
    void OpenPanel();
    void PopUp(std::string_view tag);
    engine::Task<> ShowPopUp(std::string tag);

    // The bar, the panel and the pop-up all show these.
    DuelSide side1{*this, "side1", *this, duelPanel};
    DuelSide side2{*this, "side2", *this, duelPanel};
    DuelSide* ownSide = &side1;
    DuelSide* opponentSide = &side2;
    Countdown timerText{*this, *this, "timerText"};

    ui::Screen duelIcon;
    ui::Button iconButton{duelIcon, "iconButton", [this] { OpenPanel(); }};
    /// Its state is "ahead" while the player leads.
    ui::Widget duelIconNotify{duelIcon, "duelIconNotify"};
    ui::Screen duelBar;
    ui::Button barButton{duelBar, "barButton", [this] { OpenPanel(); }};

    ui::Label duelIdText{duelPanel, "duelIdText"};
    ui::Panel boxScoreBase{duelPanel, "boxScoreBase"};
    ui::Bar actionCountText{boxScoreBase, "actionCountText"};
    ui::Panel unLockBox{boxScoreBase, "unLockBox"};
    ui::Label unlockActCountText{unLockBox, "unlockActCountText"};
    ui::Panel boxEnd{duelPanel, "boxEnd"};
    ui::Label attackPointsText{duelPanel, "attackPointsText"};
    ui::Label raidPointsText{duelPanel, "raidPointsText"};
    ui::Label rewardTokenText{duelPanel, "rewardTokenText"};
    ui::Picture rewardChestIcon{duelPanel, "rewardChestIcon"};
    ui::Button historyButton{duelPanel, "historyButton"};
    /// Its state is "win", "lose" or "draw".
    ui::Label duelResultText{*this, "duelResultText"};

    engine::TaskHandle popping;
    ui::Screen popUpObject{*this, "popUpObject", "social/duel/PopUp", ui::Layer::Effect};
    ui::Label popUpText{popUpObject, "popUpText"};
    ui::Panel popUpOutcome{popUpObject, "popUpOutcome"};
    ui::Screen fadeToken{*this, "fadeToken", "social/duel/Tokens", ui::Layer::Effect};
    ui::Label fadeTokenTex{fadeToken, "fadeTokenTex"};
};

}  // namespace game
