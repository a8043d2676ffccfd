#include "game/sideleagues/holes/legendary_league_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

constexpr int holeCount = 4;
constexpr int trapCount = 2;
constexpr int digsPerBoard = 2;

constexpr auto trapTime = 1.4s;
constexpr auto scoreTime = 1.7s;
constexpr auto noticeTime = 0.72s;
constexpr auto dealTime = 0.34s;

constexpr HoleFieldProfile islets{
    .digTime = 1.4s, .rewardTime = 1.8s, .currencyTime = 1.4s, .emptyPicture = "legendary/crab"};

SideLeagueProfile LegendaryProfile() {
    using Save = MainSaveData;
    return {
        .className = "LegendaryLeagueManager",
        .stem = "Legendary",
        .bucket = [](const engine::Prefs& prefs) { return LegendaryConfig::Read(prefs).bucket; },
        .villageGate = 6,
        .leagueType = LeaguePanelsManager::LeagueType::Legendary,
        .wheelType = WheelType::HeartL,
        .boardSize = 10,
        .boardWhileBusy = true,
        .shortStake = StakeFloor::One,
        .keepsHighStake = true,
        .notificationName = " آبشار افسانه ای ",
        .fields = {&Save::LegendaryGameNumber, &Save::LegendaryGameOpenFree, &Save::LegendaryGameOpenToken, nullptr,
                   &Save::LegendaryGameFreeTime, &Save::LeagueLastRankLegendary, &Save::LeagueLastRankSetLegendary},
        .tags = {.help = "legendaryHelp",
                 .vipGate = "sideEnterDes7",
                 .stakeTooHigh = "heartNeed1",
                 .stakeWhileBusy = "patientDes1"},
        .look = {.scene = "sideleagues/holes/Legendary",
                 .tint = "teal",
                 .emblem = "legendary/falls",
                 .backdrop = "legendary/backdrop",
                 .currencyIcon = "icon/heart",
                 .scoreIcon = "legendary/cup"},
    };
}

SlotPrize DrawPrize(engine::Random& random) {
    return static_cast<SlotPrize>(
        random.Range(static_cast<int>(SlotPrize::Coin), static_cast<int>(SlotPrize::Currency) + 1));
}

}  // namespace

LegendaryLeagueManager::LegendaryLeagueManager(slotManager& hub)
    : SideLeagueFrame(hub, LegendaryProfile()),
      holes(*this, islets, std::bind_front(&LegendaryLeagueManager::RewardProcess, this)) {}

SideLeagueTerms LegendaryLeagueManager::ProcessData() {
    const ConfigFields mainData = Setting(&LegendaryConfig::main);
    const int heartCountStart = mainData.Int(0);
    scoreRaid = mainData.Int(1);
    multiScore = mainData.Int(3);
    holes.prizes.amounts = {.currencyRewardCount = mainData.Int(2),
                            .bases = ReadRewardBases(Setting(&LegendaryConfig::rewards))};
    slider.Configure(Setting(&LegendaryConfig::slider));
    scoreRaidText.Set(MireUtility::DigitNumber(scoreRaid));
    multiScoreText.Set(fmt::format("{}X", multiScore));

    const ConfigFields entryData = Setting(&LegendaryConfig::entry);
    return {.tokenEnter = entryData.Int(0),
            .timeWait = entryData.Int(1),
            .currencyStart = heartCountStart,
            .factorValueList = Setting(&LegendaryConfig::factors).Ints(),
            .helpLines = {{"legendary/cup", Localize().Format("legendaryHelpCup", scoreRaid, multiScore)},
                          {"legendary/crab", Text("legendaryHelpTrap")},
                          {"icon/heart", Localize().Format("legendaryHelpHeart", heartCountStart)}}};
}

void LegendaryLeagueManager::ResetData() {
    SetupItem();
    updateMessage.Hide();
    sliderBacklog = 0;
    slider.Reset();
}

void LegendaryLeagueManager::SetupItem() {
    raidCount = raidCountFull = 0;
    multiScoreText.SetState("");
    holes.Reset(holeCount);

    const std::vector<int> randomIndex = MireUtility::RandList(Random(), holeCount);
    const SlotPrize first = DrawPrize(Random());
    SlotPrize second = first;
    while (second == first) second = DrawPrize(Random());
    holes.itemList[randomIndex.at(trapCount)].itemType = first;
    holes.itemList[randomIndex.at(trapCount + 1)].itemType = second;
}

engine::Task<> LegendaryLeagueManager::RewardProcess(Hole& hole, int factorValue) {
    co_await holes.Dig(hole);
    if (hole.itemType == SlotPrize::Empty) {
        co_await engine::RealTime(trapTime);
        co_await LoseHearts(factorValue, trapTime);
    } else {
        co_await WinPrize(hole, factorValue);
    }
    if (++raidCount == digsPerBoard) co_await NextBoard();
    AddMissionScore(MissionType::SideLeague, factorValue);

    // The slider may be about to pay hearts.
    co_await engine::Until([this] { return Currency() > 0 || !sliding.Running(); });
    if (Currency() == 0) co_await CheckEnd();
}

engine::Task<> LegendaryLeagueManager::WinPrize(const Hole& hole, int factorValue) {
    co_await holes.PayFind(hole, factorValue);
    const int64_t cups = int64_t{scoreRaid} * (++raidCountFull == 1 ? 1 : multiScore);
    if (raidCount == 0) multiScoreText.SetState("next");
    co_await WinScore(Boosted(SaturatingMultiply(cups, factorValue)), scoreTime);

    sliderBacklog += factorValue;
    if (!sliding.Running()) sliding = Start(FillSlider());
}

engine::Task<> LegendaryLeagueManager::NextBoard() {
    updateMessage.Flash(noticeTime + dealTime);
    PlaySound("whoosh");
    co_await engine::RealTime(noticeTime);
    SetupItem();
    co_await engine::RealTime(dealTime);
}

engine::Task<> LegendaryLeagueManager::FillSlider() {
    while (sliderBacklog > 0) co_await slider.SliderProcess(std::exchange(sliderBacklog, 0));
}

}  // namespace game
