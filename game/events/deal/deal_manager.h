#pragma once

#include "game/events/deal/deal_item_manager.h"
#include "game/events/deal/deal_trader.h"
#include "game/events/event_icon.h"
#include "game/events/progress_bar_detail_manager.h"
#include "game/events/score_sender.h"
#include "game/slot/boards/board_dialog.h"

namespace game {

struct Purchase;

/// The deal event: a ladder of trades that are made in order, whose rockets fill a track with rewards of its own.
class DealManager : public Manager {
public:
    static constexpr std::string_view defaultRefusal = "dealError1";

    explicit DealManager(slotManager& hub);

    /// Starts the event if its window is open and it is not running yet.
    void StartProcess();
    /// Shows the page, or says with this text that no event is running.
    void Open(std::string_view refusalTag = defaultRefusal);
    /// The tag of what is said while no event is running; empty while one is.
    std::string_view Refusal() const { return dealState ? "" : defaultRefusal; }

private:
    void Begin();
    void End();
    engine::Task<> GetDealData();
    void PanelShown();

    void ProcessDeal(int itemIndex);
    void Purchased(const Purchase& purchase);
    engine::Task<> SetReward(Trade trade);
    /// Shows the rockets of a trade filling the track, stage by stage, with the prize of each level that they fill.
    engine::Task<> RocketSliderProcess(std::vector<RocketStage> stages, int64_t rockets);
    /// The bought deal shrinks away, and is gone when this ends.
    engine::Task<> DeActiveProcess();
    void SendScore() { board.SendScore(dealLeaderBoard.leaderBoardId, Save().DealLevel); }

    void Draw();
    void RocketDataSet();
    void ShowRockets(int64_t count, int64_t rocketCountMax);
    void SetupPanelRocket();
    void OpenLeaderBoard();
    void CloseProcess();
    /// True, with a message, while a trade is being shown.
    bool AskForPatience() const;

    bool dealState = false;
    bool processState = false;
    std::vector<DealData> dealList;
    std::vector<DealLevelData> dealLevelList;
    engine::TaskHandle starting;
    engine::TaskHandle loading;
    ScoreSender board{*this, " Deal LeaderBoard"};

    EventIcon dealIcon{*this, "dealIcon", "events/rocket", "night", 25};

    /// Its state is "loading", "failed", "trading" or "finished".
    ui::Dialog dealPanel{*this, "dealPanel", "events/deal/Deals", [this] { CloseProcess(); }};
    ui::Label timerText{dealPanel, "timerText"};
    ui::List<DealItemManager> dealItemList{dealPanel, "dealItemList"};
    ui::Button retryButton{dealPanel, "retryButton", [this] { PanelShown(); }};
    ui::Button boardButton{dealPanel, "boardButton", [this] { OpenLeaderBoard(); }};
    ui::Panel rocketTrack{dealPanel, "rocketTrack"};
    ui::Bar rocketSlider{rocketTrack, "rocketSlider"};
    RewardView rocketReward{rocketTrack, "rocketReward"};
    ui::Button detailButton{rocketTrack, "detailButton", [this] { SetupPanelRocket(); }};

    /// Shows the prize of a level that rockets have filled, and closes by itself: it has no close, and the back key
    /// waits for it.
    ui::Screen rewardPanel{*this, "rewardPanel", "events/deal/DealReward", ui::Layer::Dialog};
    RewardView levelPrize{rewardPanel, "levelPrize"};

    ProgressBarDetailManager detailPanel{*this, "detailPanel", "dealTrackTitle", "night"};
    WayLeaderBoardManager dealLeaderBoard{
        *this, "dealLeaderBoard", {.tint = "night", .emblem = "events/rocket", .scoreIcon = "icon/handshake"}};
};

}  // namespace game
