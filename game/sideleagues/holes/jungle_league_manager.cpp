#include "game/sideleagues/holes/jungle_league_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

constexpr int rowHoles = 9;
constexpr int mostRows = 3;
constexpr auto key = SlotPrize::Score;
/// The other holes of a row are empty.
constexpr std::array rowFinds{key, SlotPrize::Coin, SlotPrize::Xp, SlotPrize::Elixir, SlotPrize::Currency};

// How a dig plays out after its hole opens. What it wins counts at once; the counters follow these waits.
constexpr auto emptyTime = 1.2s;
/// The banner of coins, elixir, experience or a key, and the pause after it.
constexpr auto findTime = 1.9s;
constexpr auto afterFind = 0.1s;
/// Spades count in part of the way through their banner.
constexpr auto spadesCountIn = 1.1s;
constexpr auto spadesLinger = 0.8s;
constexpr auto afterSpades = 0.19s;
/// The stars of a find count in, then its chip fades, and the banner lingers.
constexpr auto scoreCountIn = 1.3s;
constexpr auto chipDelay = 0.1s;
constexpr auto scoreLinger = 1.3s;
/// The stars of a key count in, and then its bar fills in ten steps.
constexpr auto keyScoreCountIn = 1.5s;
constexpr int keyBarSteps = 10;
constexpr auto keyBarStep = 50ms;
constexpr auto levelUpTime = 1.3s;

constexpr HoleFieldProfile clearing{.digTime = 1.3s,
                                    .rewardTime = findTime,
                                    .currencyTime = findTime,
                                    .emptyPicture = "jungle/worm",
                                    .keyPicture = "jungle/key"};

SideLeagueProfile JungleProfile() {
    using Save = MainSaveData;
    return {
        .className = "JungleLeagueManager",
        .stem = "Jungle",
        .bucket = [](const engine::Prefs& prefs) { return JungleConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::jungleVip,
        .leagueType = LeaguePanelsManager::LeagueType::Jungle,
        .wheelType = WheelType::Spade,
        .notificationName = " جنگل جادویی ",
        .entranceEvent = "League_entrance_jungle",
        .fields = {&Save::JungleGameNumber, &Save::JungleGameOpenFree, &Save::JungleGameOpenToken,
                   &Save::JungleGameOpenTotal, &Save::JungleGameFreeTime, &Save::LeagueLastRankJungle,
                   &Save::LeagueLastRankSetJungle},
        .tags = {.help = "jungleHelp",
                 .vipGate = "sideEnterDes1",
                 .stakeTooHigh = "jungleDes1",
                 .wheelOffered = "jungleDes2"},
        .look = {.scene = "sideleagues/holes/Jungle",
                 .tint = "green",
                 .emblem = "jungle/idol",
                 .backdrop = "jungle/backdrop",
                 .currencyIcon = "jungle/spade",
                 .scoreIcon = "icon/star"},
    };
}

bool HasChip(const Hole& hole) {
    return hole.itemType != SlotPrize::Empty && hole.itemType != key;
}

}  // namespace

JungleLeagueManager::JungleLeagueManager(slotManager& hub)
    : SideLeagueFrame(hub, JungleProfile()),
      holes(*this, clearing, std::bind_front(&JungleLeagueManager::RaidProcess, this)) {}

SideLeagueTerms JungleLeagueManager::ProcessData() {
    const ConfigFields values = Setting(&JungleConfig::holeValue);
    const int starRewardKey = values.Int(0);
    const int starRewardMin = values.Int(1);
    const int starRewardMax = values.Int(2);
    const int spadeRewardHole = values.Int(3);
    holes.prizes.amounts = {.scoreItem = starRewardKey,
                            .scoreItemMin = starRewardMin,
                            .scoreItemMax = starRewardMax,
                            .currencyRewardCount = spadeRewardHole,
                            .bases = ReadRewardBases(Setting(&JungleConfig::rewards))};
    starRewardKeyText.Set(MireUtility::DigitNumber(starRewardKey));

    const ConfigFields entryData = Setting(&JungleConfig::entry);
    const int spadeCountStart = Setting(&JungleConfig::spades).Int(0);
    return {.tokenEnter = entryData.Int(0),
            .timeWait = entryData.Int(3),
            .currencyStart = spadeCountStart,
            .factorValueList = Setting(&JungleConfig::factors).Ints(),
            .helpLines = {
                {"icon/star", Localize().Format("jungleHelpStar", Localize().Range(starRewardMin, starRewardMax))},
                {"jungle/key", Localize().Format("jungleHelpKey", starRewardKey)},
                {"jungle/spade", Localize().Format("jungleHelpSpade", spadeCountStart, spadeRewardHole)}}};
}

void JungleLeagueManager::ResetData() {
    level = 0;
    Save().JungleGameRaidCurrent = 0;
    levelUpMessage.Hide();
    ResetProcess();
}

int JungleLeagueManager::KeyCountMax() const {
    return std::min(level + 1, mostRows);
}

void JungleLeagueManager::ResetProcess() {
    holes.Reset(KeyCountMax() * rowHoles);
    for (int row = 0; row < KeyCountMax(); ++row) DealRow(row);
    for (Hole& hole : holes.itemList) hole.scoreValue = holes.prizes.DrawScore(hole.itemType);
    SetupScoreList();
    keyCount = 0;
    ShowKeys();
    levelNexText.Set(std::to_string(level + 1));
}

void JungleLeagueManager::DealRow(int row) {
    const std::vector<int> order = MireUtility::RandList(Random(), rowHoles);
    for (size_t find = 0; find < rowFinds.size(); ++find) {
        holes.itemList[row * rowHoles + order.at(find)].itemType = rowFinds.at(find);
    }
}

void JungleLeagueManager::SetupScoreList() {
    Log(" Call Setup Score List , Level : {}", level);
    scoreItemList.Clear();
    for (const Hole& hole : holes.itemList) {
        if (!HasChip(hole)) continue;
        JungleFactorItem& chip = scoreItemList.Add();
        chip.factorValue = hole.scoreValue;
        chip.factorValueText.Set(std::to_string(hole.scoreValue));
    }
}

void JungleLeagueManager::ShowKeys() {
    slidImage.Set(keyCount, KeyCountMax());
    slidImage.SetText(fmt::format("{}/{}", keyCount, KeyCountMax()));
}

engine::Task<> JungleLeagueManager::RaidProcess(Hole& hole, int factorValue) {
    SpadeReduce(factorValue);
    co_await holes.Dig(hole);
    switch (hole.itemType) {
        case SlotPrize::Empty: co_await engine::RealTime(emptyTime); break;
        case key: co_await TakeKey(hole, factorValue); break;
        case SlotPrize::Currency:
            co_await FindSpades(factorValue);
            co_await ScoreFind(hole, factorValue);
            break;
        default:
            co_await FindReward(hole, factorValue);
            co_await ScoreFind(hole, factorValue);
            break;
    }
    if (Currency() < factorValue) co_await CheckEnd();
}

engine::Task<> JungleLeagueManager::FindReward(const Hole& hole, int factorValue) {
    const Reward reward = holes.prizes.WalletPrize(hole.itemType, factorValue);
    if (reward.amount < 1) co_return;
    co_await WinReward(reward, findTime, PrizeWords::Short);
    co_await engine::RealTime(afterFind);
}

engine::Task<> JungleLeagueManager::FindSpades(int factorValue) {
    const int64_t spades = int64_t{holes.prizes.amounts.currencyRewardCount} * factorValue;
    co_await WinCurrency(spades, spadesCountIn + spadesLinger, spadesCountIn);
    co_await engine::RealTime(afterSpades);
}

engine::Task<> JungleLeagueManager::ScoreFind(const Hole& hole, int factorValue) {
    const int64_t points = SaturatingMultiply(Boosted(hole.scoreValue), factorValue);
    AddScore(points, false);
    PlaySound("win");
    ShowBanner(profile.look.scoreIcon, MireUtility::DigitNumber(points), scoreCountIn + chipDelay);
    co_await engine::RealTime(scoreCountIn);
    ShowScore();
    co_await engine::RealTime(chipDelay);
    ScoreItemOff(hole.scoreValue);
    co_await engine::RealTime(scoreLinger);
}

void JungleLeagueManager::SpadeReduce(int factorValue) {
    AddCurrency(-factorValue);
    Increase(Save().JungleGameRaid, factorValue);
    Increase(Save().JungleGameRaidCurrent, factorValue);
    AddMissionScore(MissionType::SideLeague, factorValue);
}

void JungleLeagueManager::ScoreItemOff(int scoreValue) {
    for (JungleFactorItem& chip : scoreItemList) {
        if (chip.found || chip.factorValue != scoreValue) continue;
        chip.found = true;
        chip.SetState("found");
        return;
    }
}

engine::Task<> JungleLeagueManager::TakeKey(const Hole& hole, int factorValue) {
    PlaySound("pop");
    ShowBanner(std::string(clearing.keyPicture), "", findTime);
    co_await engine::RealTime(findTime + afterFind);

    const int64_t points = SaturatingMultiply(Boosted(hole.scoreValue), factorValue);
    AddScore(points, false);
    PlaySound("win");
    ShowBanner(profile.look.scoreIcon, MireUtility::DigitNumber(points), keyScoreCountIn + chipDelay);
    sliderFade.Play("1", std::string(clearing.keyPicture));
    co_await engine::RealTime(keyScoreCountIn);
    ShowScore();
    co_await engine::RealTime(chipDelay);
    for (int step = 1; step <= keyBarSteps; ++step) {
        slidImage.Set((keyCount + step / static_cast<double>(keyBarSteps)) / KeyCountMax());
        co_await engine::RealTime(keyBarStep);
    }
    ++keyCount;
    ShowKeys();
    if (keyCount < KeyCountMax()) co_return;

    ++level;
    ResetProcess();
    PlaySound("level_up");
    levelUpMessage.Flash(levelUpTime);
    co_await engine::RealTime(levelUpTime);
}

}  // namespace game
