#pragma once

#include "game/events/score_sender.h"
#include "game/hooks/event_stars.h"
#include "game/slot/boards/board_dialog.h"

namespace game {

/// The weekly event's leaderboards: the score, the rank on the bar, and what a place pays when the event is over.
class WeeklyEventBoards : public Manager, public hooks::EventStars {
public:
    explicit WeeklyEventBoards(slotManager& hub);

    /// Chooses the board of the open event, by the level with which the player entered it.
    void SetEventLeaderBoardData(int eventNumber, std::string_view eventCondition);
    /// Sends the score and refreshes the rank on the bar.
    void AutomaticScoreSetGet(int64_t score);
    /// Opens the board, or says that it takes a first point.
    void GetEventLead();
    /// Offers what the player's place in an event that is over pays, unless that event has been settled.
    engine::Task<> CheckLeadsReward(int eventNumber, std::string leadTag);

    const std::string& CurrentLeadTag() const { return currentLeadTag; }
    std::vector<int64_t> StarsByPlace() const override;

private:
    /// What a rewarded place pays.
    struct TopReward {
        int rank = 0;
        Reward elixir;
        Reward coins;
        /// A chest, or else a token.
        Reward extra;
        int64_t stars = 0;

        std::vector<Reward> Goods() const { return {elixir, coins, extra}; }
    };

    void ScoreAnswered(bool accepted);
    engine::Task<> RefreshRank();
    std::optional<TopReward> RewardOfRank(int rank) const;
    int64_t RewardFactor(int64_t value) const;
    void OfferTopReward(int eventNumber, const Standing& own, const TopReward& reward);
    void GetTopLeadReward(int eventNumber, const TopReward& reward);
    /// Shows a top prize that is paid already: its coins, then its elixir, then its chest.
    engine::Task<> GetEventTopsReward(TopReward reward, std::shared_ptr<void> heldStars,
                                      std::shared_ptr<void> heldCoins, std::shared_ptr<void> heldExtra);
    void GetEndEventReward(int eventNumber, int rank);
    bool Settled(int eventNumber) const { return Save().EventTopReward >= eventNumber; }

    std::string currentLeadTag;
    int indexCap = 0;
    int64_t latestScore = 0;
    ScoreSender board{*this, "Event"};
    engine::TaskHandle ranking;
    bool checking = false;

    BoardDialog eventLeaderBoardPanel{*this, "eventLeaderBoardPanel", {.tint = "teal", .scoreIcon = "icon/ticket"}};
    BoardDialog leaderboardPanelEnd{
        *this, "leaderboardPanelEnd", {.titleTag = "weeklyResults", .scoreIcon = "icon/ticket"}};

    /// Closing it collects, so the back key cannot throw a prize away.
    ui::Dialog eventLeadItem{*this, "eventLeadItem", "events/weekly/TopReward"};
    ui::Picture rankImage{eventLeadItem, "rankImage"};
    ui::Label rankText{eventLeadItem, "rankText"};
    LeagueLeadItem winner{eventLeadItem, "winner", *this};
    ui::List<RewardView> prizes{eventLeadItem, "prizes"};

    ui::Dialog eventEndPanel{*this, "eventEndPanel", "events/weekly/Consolation"};
    ui::Label endRankText{eventEndPanel, "endRankText"};
    ui::Label endRewardText{eventEndPanel, "endRewardText"};
};

}  // namespace game
