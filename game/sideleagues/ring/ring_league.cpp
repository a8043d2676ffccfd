/*
 * Gives dice boards their common rules: dealing points, throwing, walking, and paying for the tile
 * under the piece. Configure has to come first, since prizes and score limits are read through
 * Values, which takes growth at the track's level. When the track rises, its callback runs
 * TileRewardProcess, so the labels and the upgrade panel follow in the middle of a game.
 */
#include "game/sideleagues/ring/ring_league.h"

namespace game {
namespace {

constexpr int dieFaces = 6;

std::optional<Reward> RewardOf(TileType type, const RingValues& values, int factor = 1) {
    switch (type) {
        case TileType::Coin: return values.bases.Of(RewardKind::Coin, factor);
        case TileType::Elixir: return values.bases.Of(RewardKind::Elixir, factor);
        case TileType::Xp: return values.bases.Of(RewardKind::Xp, factor);
        default: return std::nullopt;
    }
}

}  // namespace

RingLeague::RingLeague(slotManager& hub, SideLeagueProfile profile, RingProfile ringProfile)
    : SideLeagueFrame(hub, std::move(profile)), ringProfile(std::move(ringProfile)) {}

SideLeagueTerms RingLeague::Configure(const RingSettings& settings, RingGrowth points) {
    // growth has to be complete before track.Configure, for a saved step count may finish a level
    // there, and the callback then reads growth at once.
    growth = points;
    growth.first.bases = ReadRewardBases(settings.rewardData);
    growth.upValue = settings.rewardData.Float(3);
    track.Configure(settings.tileUp.Ints());

    const int rotResetCount = settings.enterToken.Int(2);
    reset.Configure(settings.enterToken.Int(1), rotResetCount);

    const bool sumType = settings.tileValue.Text(4) == "s";
    return {.tokenEnter = settings.enterToken.Int(0),
            .timeWait = settings.tileValue.Int(3),
            .helpLines = {{"side/restart", Localize().Format("ringHelpReset", rotResetCount)},
                          {"icon/trophy", Text(sumType ? "ringHelpSum" : "sideBoardRunning")}},
            .scoreShown = !sumType};
}

void RingLeague::ResetData() {
    ring.PlaceAt(0);
    reset.ForgetMoves();
    for (RingTile& tile : ring.Tiles()) {
        if (tile.tileType != TileType::Start) Deal(tile);
    }
    TileRewardProcess();
}

void RingLeague::CountReset() {
    Increase(Save().*ringProfile.gameReset);
    OnPaidReset();
}

// The points that were dealt stay as they are until the next game.
void RingLeague::TileRewardProcess() {
    const RingValues values = Values();
    for (RingTile& tile : ring.Tiles()) {
        if (tile.tileType == TileType::Start) tile.SetScore(values.startScore, true);
        if (const auto reward = RewardOf(tile.tileType, values)) {
            tile.rewardText.Set(AmountStr(reward->amount, UnitWords::Short));
        }
    }
    ShowUpgrades();
}

void RingLeague::ShowUpgrades() {
    const RingValues now = Values();
    // At the top level next equals now, so the rows hide their second amount.
    const RingValues next = track.AtTop() ? now : growth.At(track.Level() + 1);
    const auto add = [this](std::string picture, int64_t present, int64_t coming) {
        UpgradeRow& row = upgradeRows.Add();
        row.icon.Set(std::move(picture));
        row.now.Set(AmountStr(present, UnitWords::Short));
        row.next.Set(AmountStr(coming, UnitWords::Short));
        row.next.SetShown(coming != present);
    };

    upgradeRows.Clear();
    add(profile.look.scoreIcon, now.scoreMax, next.scoreMax);
    add("ring/flag", now.startScore, next.startScore);
    // The set gives one row to each kind, however many tiles share it.
    std::set<TileType> types;
    for (const RingTile& tile : ring.Tiles()) types.insert(tile.tileType);
    for (const TileType type : types) {
        if (const auto reward = RewardOf(type, now)) {
            // Whether there is a reward depends on the type alone, so one found for now also
            // exists for next.
            add(PictureOf(*reward), reward->amount, RewardOf(type, next)->amount);
        }
    }
}

void RingLeague::OpenUpgradePanel() {
    if (!RefusedWhileBusy()) ShowOverGame(upgradePanel);
}

int RingLeague::DrawScore(int bottom) const {
    // If bottom lies above the level's top, the range shrinks to the top alone: 50 and 30 always
    // give 30. Range leaves out its upper bound, hence the added 1, which saturates so that the
    // largest int does not wrap.
    const int top = Values().scoreMax;
    return Random().Range(std::min(bottom, top), SaturatingAdd(top, 1));
}

int RingLeague::Throw(ui::Cue& die) {
    const int face = Random().Range(1, dieFaces + 1);
    die.Play({}, fmt::format("ring/die{}", face), face);
    return face;
}

void RingLeague::CountRoll(int factor) {
    reset.CountMove();
    Save().*ringProfile.gameRoteCurrent = reset.Moves();
    Increase(Save().*ringProfile.gameRote);
    AddMissionScore(MissionType::SideLeague, factor);
    PlaySound("dice");
}

engine::Task<> RingLeague::Walk(int steps, int factor) {
    for (int step = 0; step < steps; ++step) {
        co_await ring.Step();
        // The start pays whether the piece passes it or stops there, and the points are won before
        // the next step.
        if (ring.Current().tileType == TileType::Start) co_await WinTileScore(factor, ringProfile.startTime);
    }
}

engine::Task<> RingLeague::WinTileScore(int factor, engine::Duration length) {
    const int64_t points = int64_t{ring.Current().scoreCount} * factor;
    // A tile without points is passed over without a banner or a wait.
    if (points > 0) co_await WinScore(Boosted(points), length);
}

engine::Task<> RingLeague::WinTileReward(int factor, engine::Duration length) {
    // The level is read at payout, so a step counted in during the walk can already raise this
    // prize.
    const auto reward = RewardOf(ring.Current().tileType, Values(), factor);
    if (reward) co_await WinReward(*reward, length, ringProfile.prizeWords);
}

}  // namespace game
