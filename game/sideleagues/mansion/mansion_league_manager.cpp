/*
 * Runs a round as one chain of coroutines: a click on a box starts RotItem, which opens it, pays
 * it through RewardSet and PayContent, shows all the boxes, and hands over to ItemsOff to cover
 * them and spin again. Opening leads into the same spin before the first pick. The stake is read
 * once per round and passed down as factorValue, so that payment, mission score and the closing
 * heart check share one figure. What the boxes hold is drawn in ProcessData; ResetData and the
 * spins leave it alone.
 */
#include "game/sideleagues/mansion/mansion_league_manager.h"

#include <cmath>

#include "game/core/config/side_league_config.h"
#include "game/core/enum_names.h"
#include "game/slot/sound_manager.h"

namespace game {
namespace {

using ItemType = MansionLeagueManager::MansionItemType;

constexpr int boxCount = 10;
constexpr float fullTurn = 360;
/// A spin's steps. The span is a multiple of the boxes, so that every place is equally likely.
constexpr int rMin = 40;
// Range leaves out its upper bound, so a spin takes 40 to 59 steps: twenty values, in which each
// remainder by ten comes up twice.
constexpr int rMax = 60;
constexpr auto rTime = 1.8s;
constexpr auto blurTime = 0.2s;
constexpr auto rTimeItem = 0.6s;
constexpr auto firstLookTime = 2s;
constexpr auto lookTime = 1s;
constexpr auto bannerTime = 2s;
/// After hearts are lost or won.
constexpr auto heartsRest = 0.25s;
constexpr auto soundRot = "wheel_turn";

constexpr auto ItemNames = NamesOf<ItemType>("Trap", "Elixir", "Coin", "Food", "Xp", "Heart", "Crown");
// ItemSetup indexes this by the enum's value, so the pictures must follow the order of
// MansionItemType; a kind added there without a picture here makes at() throw.
constexpr std::array itemSpriteList{"mansion/ghost", "icon/elixir", "icon/coin", "icon/food",
                                    "icon/xp",       "icon/heart",  "icon/crown"};

SideLeagueProfile MansionProfile() {
    using Save = MainSaveData;
    return {
        .className = "MansionLeagueManager",
        .stem = "Mansion",
        .bucket = [](const engine::Prefs& prefs) { return MansionConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::mansionVip,
        .villageGate = 6,
        .startDelay = 0.7s,
        .leagueType = LeaguePanelsManager::LeagueType::Mansion,
        .wheelType = WheelType::HeartM,
        .boardSize = 10,
        .boardWhileBusy = true,
        .entryStake = StakeFloor::One,
        .shortStake = StakeFloor::One,
        .notificationName = " عمارت Tollbrisk ",
        .fields = {&Save::MansionGameNumber, &Save::MansionGameOpenFree, &Save::MansionGameOpenToken,
                   &Save::MansionGameOpenTotal, &Save::MansionGameFreeTime, &Save::LeagueLastRankMansion,
                   &Save::LeagueLastRankSetMansion},
        .tags = {.help = "mansionHelp",
                 .vipGate = "sideEnterDes8",
                 .stakeTooHigh = "heartNeed1",
                 .stakeWhileBusy = "patientDes1"},
        .look = {.scene = "sideleagues/mansion/Mansion",
                 .tint = "purple",
                 .emblem = "mansion/house",
                 .backdrop = "mansion/backdrop",
                 .currencyIcon = "icon/heart",
                 .scoreIcon = "mansion/gem"},
    };
}

}  // namespace

MansionLeagueManager::MansionLeagueManager(slotManager& hub) : SideLeagueFrame(hub, MansionProfile()) {
    itemList.Resize(boxCount);
    for (MansionLeagueItem& item : itemList) {
        // The handler keeps a reference to its box, so the list is sized before the loop and the
        // boxes must stay in place afterwards.
        item.pickButton.onClick = [this, &item] {
            PlaySound("click");
            if (!RefusedWhileBusy()) Play(RotItem(item));
        };
    }
}

SideLeagueTerms MansionLeagueManager::ProcessData() {
    const ConfigFields gameData = Setting(&MansionConfig::game);
    const int heartCountStart = gameData.Int(0);
    scoreCrown = gameData.Int(1);
    scoreMin = gameData.Int(2);
    scoreMax = gameData.Int(3);
    bases = ReadRewardBases(Setting(&MansionConfig::rewards));
    slider.Configure(Setting(&MansionConfig::slider));
    const ConfigFields kinds = Setting(&MansionConfig::itemTypes);
    // The three score settings must be read before this loop, for ItemSetup draws the boxes'
    // points from them.
    for (int index = 0; index < boxCount; ++index) ItemSetup(itemList[index], ItemNames.Parse(kinds.Text(index)));

    const ConfigFields entryData = Setting(&MansionConfig::entry);
    return {.tokenEnter = entryData.Int(0),
            .timeWait = entryData.Int(1),
            .currencyStart = heartCountStart,
            .factorValueList = Setting(&MansionConfig::factors).Ints(),
            .helpLines = {{"mansion/gem", Localize().Format("mansionHelpGem", Localize().Range(scoreMin, scoreMax))},
                          {"icon/crown", Localize().Format("mansionHelpCrown", scoreCrown)},
                          {"mansion/ghost", Localize().Format("mansionHelpTrap", heartCountStart)}}};
}

void MansionLeagueManager::ItemSetup(MansionLeagueItem& item, ItemType type) {
    item.itemType = type;
    item.rewardImage.Set(itemSpriteList.at(static_cast<size_t>(type)));
    // A trap gets no points or text here; RewardSet returns for it before scoreValue is read.
    if (type == ItemType::Trap) return;
    item.scoreValue = type == ItemType::Crown ? scoreCrown : Random().Range(scoreMin, scoreMax);
    item.rewardText.Set(std::to_string(item.scoreValue));
}

void MansionLeagueManager::ResetData() {
    rotary.SetTurn(0);
    SetBoxes("open");
    slider.Reset();
}

void MansionLeagueManager::SetBoxes(const std::string& state) {
    for (MansionLeagueItem& item : itemList) item.SetState(state);
}

// The boxes are covered a second before the spin, so the table begins to turn only once their
// contents are out of sight.
engine::Task<> MansionLeagueManager::Opening() {
    co_await engine::RealTime(firstLookTime);
    SetBoxes("covered");
    MakeOffers();
    co_await engine::RealTime(lookTime);
    co_await RotWheel();
}

engine::Task<> MansionLeagueManager::RotItem(MansionLeagueItem& item) {
    const int factorValue = stake.Value();
    // A pick costs nothing by itself: the hearts only have to cover the stake, because a trap may
    // take that many. With 3 hearts at a stake of 5 the box stays shut and nothing is counted.
    if (Currency() < factorValue) co_return co_await CheckEnd();
    Log(" Mansion League Item : {}", ItemNames.Name(item.itemType));
    Increase(Save().MansionRotCountTotal, factorValue);
    item.SetState("picked");
    co_await engine::RealTime(rTimeItem);
    co_await RewardSet(item, factorValue);

    SetBoxes("open");
    co_await engine::RealTime(lookTime);
    co_await ItemsOff(factorValue);
}

engine::Task<> MansionLeagueManager::RewardSet(const MansionLeagueItem& item, int factorValue) {
    if (item.itemType == ItemType::Trap) {
        co_await LoseHearts(factorValue, bannerTime);
        co_await engine::RealTime(heartsRest);
        co_return;
    }
    co_await PayContent(item.itemType, factorValue);
    // The product is widened first, since a large stake could push it past int. A box of 30 points
    // at a stake of 5 gives 150 before Boosted.
    co_await WinScore(Boosted(int64_t{item.scoreValue} * factorValue), bannerTime);
    if (item.itemType == ItemType::Crown) co_await slider.SliderProcess(factorValue);
}

engine::Task<> MansionLeagueManager::PayContent(ItemType type, int factorValue) {
    switch (type) {
        case ItemType::Elixir: co_await WinReward(bases.Of(RewardKind::Elixir, factorValue), bannerTime); break;
        case ItemType::Coin: co_await WinReward(bases.Of(RewardKind::Coin, factorValue), bannerTime); break;
        case ItemType::Xp: co_await WinReward(bases.Of(RewardKind::Xp, factorValue), bannerTime); break;
        case ItemType::Food:
            // A food box holds no amount.
            ShowBanner(PictureOf(RewardKind::Food), AmountStr(0), bannerTime);
            // ShowBanner is not awaited, so this wait is what keeps the score banner from
            // following at once.
            co_await engine::RealTime(bannerTime);
            break;
        case ItemType::Heart:
            co_await WinCurrency(factorValue, bannerTime, bannerTime);
            co_await engine::RealTime(heartsRest);
            break;
        case ItemType::Trap:
        case ItemType::Crown: break;
    }
}

engine::Task<> MansionLeagueManager::ItemsOff(int factorValue) {
    SetBoxes("covered");
    AddMissionScore(MissionType::SideLeague, factorValue);
    co_await engine::RealTime(lookTime);
    co_await RotWheel();
    if (Currency() >= factorValue) co_return;

    // The hearts may change during CheckEnd, so they are read again below; at zero the stake is
    // left as it stands.
    co_await CheckEnd();
    // Only here, and not at a refused pick, may the stake stay above the first.
    if (Currency() > 0) stake.Set(stake.FallBackFor(Currency()));
}

engine::Task<> MansionLeagueManager::RotWheel() {
    const int steps = Random().Range(rMin, rMax);
    Log(" Mansion League RotWheel, n : {}", steps);
    Get<SoundManager>().LoopEffect(soundRot);
    // The blur keeps the eye from following a box.
    blurActive = After(blurTime, [this] { rotaryBlur.Show(); });

    // Whole turns are dropped without changing the picture: -1620, where 45 steps end, becomes
    // -180. The start then lies above -360 and the target at -1440 or below, so the spin always
    // runs the same way, for more than three turns.
    rotary.SetTurn(std::fmod(rotary.Turn(), fullTurn));
    co_await rotary.TurnTo(-fullTurn * static_cast<float>(steps) / boxCount, rTime, engine::Ease::InOutQuad);
    RestWheel();
}

// The end of a spin and the closing of the game both come here, so it has to work with no spin
// running. The delayed blur is cancelled first, or it could still appear after Hide.
void MansionLeagueManager::RestWheel() {
    blurActive.Cancel();
    rotaryBlur.Hide();
    Get<SoundManager>().StopEffect(soundRot);
}

}  // namespace game
