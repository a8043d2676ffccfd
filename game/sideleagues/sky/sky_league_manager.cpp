/*
 * Runs a wheel game in which every turn costs the current stake and lands on one of twelve
 * segments. ProcessData turns the settings into prize amounts first and then into segments, so
 * that wheel position, wheel item and itemList index all mean the same segment. A turn goes from
 * WheelRot, which spends, draws and animates, to RewardSave, which pays through the shared prizes
 * and lets score segments fill the slider. ResetData brings wheel, slider and move count back for
 * a new game, but leaves the segments as they were dealt.
 */
#include "game/sideleagues/sky/sky_league_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

using enum SlotPrize;

/// Clockwise. There is no elixir, since the least that a segment can hold is a thousand.
constexpr std::array segments{Score, Coin, Empty, Score, Currency, Xp, Score, Coin, Empty, Score, Currency, Empty};
// The range spans 24, two whole rounds of twelve segments. A different number of segments needs a
// range that suits it, or the assertion below stops the build.
constexpr WheelProfile sparkWheel{.slots = segments.size(), .rMin = 48, .rMax = 72, .rTime = 2.6s};
static_assert(sparkWheel.Fair(), "all segments are equally likely");

// By position: 2.1 seconds for the prize banner, then 1.7 for the points.
constexpr SlotPrizes::Pace pace{2.1s, 1.7s};
constexpr auto emptyBannerTime = 1.1s;
constexpr auto restTime = 0.1s;
constexpr auto stormCloud = "sky/storm";

SideLeagueProfile SkyProfile() {
    using Save = MainSaveData;
    return {
        .className = "SkyLeagueManager",
        .stem = "Sky",
        .bucket = [](const engine::Prefs& prefs) { return SkyConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::skyVip,
        .leagueType = LeaguePanelsManager::LeagueType::Sky,
        .wheelType = WheelType::Spark,
        .boardWhileBusy = true,
        .entryStake = StakeFloor::One,
        .keepsHighStake = true,
        .notificationName = " آسمان رویایی ",
        .fields = {&Save::SkyGameNumber, &Save::SkyGameOpenFree, &Save::SkyGameOpenToken, &Save::SkyGameOpenTotal,
                   &Save::SkyGameFreeTime, &Save::LeagueLastRankSky, &Save::LeagueLastRankSetSky},
        .tags = {.help = "skyHelp1",
                 .vipGate = "sideEnterDes6",
                 .stakeTooHigh = "betDecr1",
                 .wheelOffered = "jetonNeed1"},
        .look = {.scene = "sideleagues/sky/Sky",
                 .tint = "blue",
                 .emblem = "sky/emblem",
                 .backdrop = "sky/backdrop",
                 .currencyIcon = "sky/spark",
                 .scoreIcon = "sky/crown"},
    };
}

}  // namespace

SkyLeagueManager::SkyLeagueManager(slotManager& hub)
    : SideLeagueFrame(hub, SkyProfile()), wheel(*this, leaguePanel, "wheel", sparkWheel) {}

SideLeagueTerms SkyLeagueManager::ProcessData() {
    // Fields 0 to 2 are the points, field 3 appears only in the help text below, and field 4 is
    // the play currency of a Currency segment.
    const ConfigFields scores = Setting(&SkyConfig::indexValue);
    prizes.amounts = {.scoreItem = scores.Int(0),
                      .scoreItemMin = scores.Int(1),
                      .scoreItemMax = scores.Int(2),
                      .currencyRewardCount = scores.Int(4),
                      .bases = ReadRewardBases(Setting(&SkyConfig::rewards))};
    // Needs the amounts from above, because SetupItem draws points from them. The running index
    // keeps wheel items in the order in which itemList grows.
    for (int index = 0; const SlotPrize itemType : segments) SetupItem(itemType, wheel.items[index++]);
    slider.Configure(Setting(&SkyConfig::slider));

    const ConfigFields entryData = Setting(&SkyConfig::entry);
    reset.Configure(entryData.Int(1), entryData.Int(2));

    // The first field is the starting currency and the rest are the stakes: "50-1-2-5" starts with
    // 50 sparks and offers stakes of 1, 2 and 5.
    const ConfigFields sparkData = Setting(&SkyConfig::sparks);
    const auto& amounts = prizes.amounts;
    return {.tokenEnter = entryData.Int(0),
            .timeWait = entryData.Int(3),
            .currencyStart = sparkData.Int(0),
            .factorValueList = sparkData.Ints(1),
            .helpLines = {{profile.look.scoreIcon, Localize().Format("skyHelpCrown", amounts.scoreItem)},
                          {"icon/coin", Localize().Format("skyHelpPrize", Localize().Range(amounts.scoreItemMin,
                                                                                           amounts.scoreItemMax))},
                          {stormCloud, Localize().Format("skyHelpEmpty", scores.Int(3))},
                          {"side/restart", Localize().Format("skyHelpReset", entryData.Int(2), entryData.Int(1))}}};
}

// The points are drawn here once and stored, so the number painted on the segment is the one that
// is paid later. An Empty segment draws 0, which leaves its label blank, and it has no picture of
// its own, hence the cloud.
void SkyLeagueManager::SetupItem(SlotPrize itemType, RewardView& view) {
    const int scoreAmount = prizes.DrawScore(itemType);
    itemList.push_back({itemType, scoreAmount});
    view.icon.Set(itemType == Empty ? stormCloud : prizes.Picture(itemType));
    view.text.Set(scoreAmount > 0 ? MireUtility::DigitNumber(scoreAmount) : "", scoreAmount);
}

void SkyLeagueManager::ResetData() {
    wheel.Rest();
    slider.Reset();
    reset.ForgetMoves();
}

// The stake is read once at the start, so a turn is paid at the stake that it cost, even if the
// player changes it while the wheel is turning.
engine::Task<> SkyLeagueManager::WheelRot() {
    const int factorValue = stake.Value();
    // A turn that can't be paid for goes to the end check and counts neither as a rotation, nor
    // for the mission, nor as a move.
    if (!Spend(factorValue)) co_return co_await CheckEnd();
    Increase(Save().SkyRotCountTotal, factorValue);
    AddMissionScore(MissionType::SideLeague, factorValue);
    reset.CountMove();

    // The result is settled before the animation, which only shows it.
    const WheelStop stop = wheel.Draw();
    co_await wheel.Rotate(stop);
    co_await RewardSave(itemList.at(static_cast<size_t>(stop.slot)), factorValue);
    co_await engine::RealTime(restTime);
    // Reads the stake afresh and looks at the currency after the prize, so a Currency segment can
    // still save the game.
    if (Currency() < stake.Value()) co_await CheckEnd();
}

// Takes the item by value, so the coroutine keeps its own copy across its waits.
engine::Task<> SkyLeagueManager::RewardSave(SkyLeagueItemManager item, int factorValue) {
    // An Empty segment must return here, since asking the prizes for its wallet reward would
    // throw. Its banner isn't waited for.
    if (item.itemType == Empty) {
        ShowBanner(stormCloud, Text("skyHelp2"), emptyBannerTime);
        co_return;
    }
    if (item.itemType == Elixir) {
        const int64_t amount = prizes.WalletPrize(Elixir, factorValue).amount;
        Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", amount, "Action", "Token");
    }
    co_await prizes.Pay(item.itemType, item.scoreAmount, factorValue, pace);
    // The slider moves by the stake, not by the points: a Score segment of 10 points at a stake of
    // 5 is worth 50 points before any booster, and 5 steps on the slider.
    if (item.itemType == SlotPrize::Score) co_await slider.SliderProcess(factorValue);
}

// Handed to the paid reset as its callback. The count stays at its maximum instead of overflowing.
void SkyLeagueManager::CountReset() {
    constexpr auto key = "pSkyGameReset";
    Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key), 1));
}

}  // namespace game
