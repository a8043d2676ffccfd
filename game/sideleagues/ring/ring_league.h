#pragma once

#include "game/sideleagues/paid_reset.h"
#include "game/sideleagues/ring/checkpoint_track.h"
#include "game/sideleagues/ring/ring_walker.h"
#include "game/sideleagues/side_league_frame.h"

namespace game {

/// The constants that tell one dice board from another.
struct RingProfile {
    /// In walking order, before the configuration covers some of the tiles.
    std::vector<TileType> layout;
    /// How long the piece rests on the start tile.
    engine::Duration startTime;
    PrizeWords prizeWords = PrizeWords::Long;
    CheckpointFields track;
    int MainSaveData::*gameReset = nullptr;
    int MainSaveData::*gameRote = nullptr;
    int MainSaveData::*gameRoteCurrent = nullptr;
};

/// The settings of a dice board that have the same form in every league.
struct RingSettings {
    /// Millions of coins, thousands of elixir and of experience, and their growth by level.
    ConfigFields rewardData;
    /// The prices of an entry and of a restart, and the rolls after which there is no restart.
    ConfigFields enterToken;
    /// Three fields of points, the hours between free entries, and "m" or "s" for the game type.
    ConfigFields tileValue;
    ConfigFields tileUp;
};

/// A side league in which dice walk a piece round a ring, and sixes raise what the ring pays.
class RingLeague : public SideLeagueFrame {
protected:
    RingLeague(slotManager& hub, SideLeagueProfile profile, RingProfile ringProfile);

    /// The wallet prizes are added to `points` from the settings. The terms lack currency and stakes.
    SideLeagueTerms Configure(const RingSettings& settings, RingGrowth points);
    /// The lines of the upgrade panel that tell how steps are earned.
    void ExplainSixes(const std::vector<HelpLine>& lines) { AddHelpLines(sixLines, lines); }
    void ResetData() override;
    /// Gives a tile other than the start its points for a new game.
    virtual void Deal(RingTile& tile) = 0;
    /// A restart was paid for, and the new game is laid out.
    virtual void OnPaidReset() {}

    RingValues Values() const { return growth.At(track.Level()); }
    /// From `bottom` to the highest points of the present level.
    int DrawScore(int bottom) const;
    /// Throws one die, and gives its face from 1 to 6.
    int Throw(ui::Cue& die);
    void CountRoll(int factor);
    /// The start tile pays on the way.
    engine::Task<> Walk(int steps, int factor);
    /// The two pay what the piece stands on, if there is anything of their kind.
    engine::Task<> WinTileScore(int factor, engine::Duration length);
    engine::Task<> WinTileReward(int factor, engine::Duration length);

    const RingProfile ringProfile;
    RingWalker ring{*this, ringProfile.layout};
    CheckpointTrack track{*this, ringProfile.track, [this] { TileRewardProcess(); }};

private:
    /// What a kind of tile pays now, and one level higher.
    struct UpgradeRow : ui::Group {
        using Group::Group;

        ui::Picture icon{*this, "icon"};
        ui::Label now{*this, "now"};
        ui::Label next{*this, "next"};
    };

    void OnNewSeason() override { track.Clear(); }
    void TileRewardProcess();
    void ShowUpgrades();
    void OpenUpgradePanel();
    void CountReset();

    RingGrowth growth;
    PaidReset reset{*this, [this] { CountReset(); }};

    ui::Button upgradeButton{leaguePanel, "upgradeButton", [this] { OpenUpgradePanel(); }};
    ui::Dialog upgradePanel{*this, "upgradePanel", "sideleagues/ring/Upgrade"};
    ui::List<RewardView> sixLines{upgradePanel, "sixLines"};
    ui::List<UpgradeRow> upgradeRows{upgradePanel, "upgradeRows"};
};

}  // namespace game
