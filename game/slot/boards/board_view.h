#pragma once

#include <optional>

#include "game/slot/boards/league_lead_item.h"

namespace game {

struct LeaderboardLotteryResult;

/// The top of a leaderboard, with the player's own line below it. It goes into any layout as
/// `BoardView { path: ".board" }`. Its state is "loading", "failed", "empty" or "filled".
class BoardView : public ui::Group {
public:
    static constexpr int DefaultRows = 50;

    BoardView(const Manager& owner, ui::Place place, std::string_view name, std::string scorePicture = "icon/trophy");

    /// Reads and shows a board in place of whatever was shown, and ends a live refresh. False when the read failed,
    /// in which case the view offers to try again, or when a later call has overtaken it.
    engine::Task<bool> Load(std::string leaderBoardId, int maxLead = DefaultRows);
    /// Loads, and reads again after every `pause` for as long as the view is visible.
    void RunLive(std::string leaderBoardId, int maxLead, engine::Duration pause);
    /// Shows the winners of a lottery instead of a ranking.
    void ShowWinners(const std::vector<LeaderboardLotteryResult>& winners);
    /// Empties the view and shows it as loading, while its owner has something to do before Load.
    void Reset();

    /// The player's standing at the last read; none when they are not on the board.
    const std::optional<Standing>& Own() const { return own; }
    /// Runs `decorate` again on freshly filled lines, such as after a prize was claimed.
    void Redraw();

    /// Puts prizes, a ticket or a claim button on a line that has just been filled, the player's own one included.
    std::function<void(LeagueLeadItem& row)> decorate;
    /// Runs after each successful read, also after a retry or a live one, when Own is known and before `decorate`.
    std::function<void()> onLoaded;
    bool showsOwnRow = true;

private:
    engine::Task<bool> Read();
    engine::Task<> KeepReading(engine::Duration pause);
    void Draw(LeagueLeadItem& row, const Standing& standing) const;

    const Manager& owner;
    std::string leaderBoardId;
    int maxLead = DefaultRows;
    /// Counts what the view was asked to show, so that a late answer is known for one.
    int request = 0;
    engine::TaskHandle live;
    std::vector<Standing> standings;
    std::optional<Standing> own;

    ui::Picture scoreIcon{*this, "scoreIcon"};
    ui::List<LeagueLeadItem> leadList{*this, "leadList"};
    LeagueLeadItem meLead{*this, "meLead", owner};
    ui::Button retryButton{*this, "retryButton", [this] { Start(Read()); }};
};

}  // namespace game
