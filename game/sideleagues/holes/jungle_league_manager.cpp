#include "game/sideleagues/holes/jungle_league_manager.h"

namespace game {
namespace {

constexpr int rowHoles = 9;
constexpr int mostRows = 3;
constexpr auto key = SlotPrize::Score;
/// The other holes of a row are empty.
constexpr std::array rowFinds{key, SlotPrize::Coin, SlotPrize::Xp, SlotPrize::Elixir, SlotPrize::Currency};

constexpr auto emptyTime = 1.2s;
constexpr auto scoreTime = 1.4s;
constexpr auto keyBarTime = 0.5s;
constexpr auto levelUpTime = 1.3s;

constexpr HoleFieldProfile clearing{.digTime = 1.3s,
                                    .rewardTime = 1.9s,
                                    .currencyTime = 1.9s,
                                    .emptyPicture = "jungle/worm",
                                    .keyPicture = "jungle/key"};

SideLeagueProfile JungleProfile() {
    using Save = MainSaveData;
    return {
        .className = "JungleLeagueManager",
        .stem = "Jungle",
        .bucketKey = "pJungleBucketId",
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
    const ConfigFields values = Setting("pJungleHoleValue");
    const int starRewardKey = values.Int(0);
    const int starRewardMin = values.Int(1);
    const int starRewardMax = values.Int(2);
    const int spadeRewardHole = values.Int(3);
    holes.prizes.amounts = {.scoreItem = starRewardKey,
                            .scoreItemMin = starRewardMin,
                            .scoreItemMax = starRewardMax,
                            .currencyRewardCount = spadeRewardHole,
                            .bases = ReadRewardBases(Setting("pJungleRewardData"))};
    starRewardKeyText.Set(MireUtility::DigitNumber(starRewardKey));

    const ConfigFields entryData = Setting("pJungleEnterToken");
    const int spadeCountStart = Setting("pJungleSpadeData").Int(0);
    return {.tokenEnter = entryData.Int(0),
            .timeWait = entryData.Int(3),
            .currencyStart = spadeCountStart,
            .factorValueList = Setting("pJungleFactorData", "1-2-3").Ints(),
            .helpLines = {{"icon/star", Localize().Format("jungleHelpStar", starRewardMin, starRewardMax)},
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
    if (hole.itemType == SlotPrize::Empty) {
        co_await engine::RealTime(emptyTime);
    } else {
        co_await holes.PayFind(hole, factorValue);
        if (HasChip(hole)) ScoreItemOff(hole.scoreValue);
        co_await WinScore(SaturatingMultiply(Boosted(hole.scoreValue), factorValue), scoreTime);
        if (hole.itemType == key) co_await TakeKey();
    }
    if (Currency() < factorValue) co_await CheckEnd();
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

engine::Task<> JungleLeagueManager::TakeKey() {
    ++keyCount;
    sliderFade.Play("+1", std::string(clearing.keyPicture));
    ShowKeys();
    co_await engine::RealTime(keyBarTime);
    if (keyCount < KeyCountMax()) co_return;

    ++level;
    ResetProcess();
    PlaySound("level_up");
    levelUpMessage.Flash(levelUpTime);
    co_await engine::RealTime(levelUpTime);
}

}  // namespace game
