#include "game/events/deal/deal_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/config/event_config.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/store/cards/chest_manager.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {
namespace {

constexpr auto startDelay = 7.7s;
constexpr int firstVillage = 10;
/// Until the player has made this many trades, the page opens by itself.
constexpr int seasonedTrader = 10;
constexpr int visibleDeals = 3;
constexpr const char* seller = "deal";
/// No more rockets than this fly at once; their count says how many there are.
constexpr int64_t mostFlyingRockets = 10;

// A trade's rockets fly for 1.72 s and then fill the track in ten steps 0.075 s apart. A level that they fill shows its
// prize 0.14 s later for 1.72 s, and the track turns to the next level 0.14 s after that, 0.14 s before rockets that
// are left fly on. The deal bows out 0.94 s after the last step, and its rewards come 0.34 s into that.
constexpr auto rocketFlight = 1.72s;
constexpr int rocketSteps = 10;
constexpr auto rocketStep = 75ms;
constexpr auto levelPause = 0.14s;
constexpr auto levelPrizeShown = 1.72s;
constexpr auto beforeFarewell = 0.94s;
constexpr auto rewardsIntoFarewell = 0.34s;
/// The deal shrinks away after this, and is gone from the page this long after that.
constexpr auto farewellStart = 0.14s;
constexpr auto farewellLength = 0.72s;
/// A chest among the rewards is opened no sooner than this after they are shown.
constexpr auto chestAfter = 1.72s;

}  // namespace

DealManager::DealManager(slotManager& hub) : Manager(hub, "DealManager") {
    dealIcon.onOpen = [this] { dealPanel.Show(); };
    dealIcon.timerText.words = Countdown::Words::Clock;
    dealIcon.timerText.onTick = [this](TimeSpan) { timerText.Set(dealIcon.timerText.Text()); };
    dealPanel.onShown = [this] { PanelShown(); };
    dealLeaderBoard.note.Set(Text("dealBoardNote"));
    detailPanel.note.Set(Text("dealTrackNote"));
    auto& store = Get<StoreManager>();
    store.AddSeller(seller, [this](const Purchase& purchase) { Purchased(purchase); });
    store.OnChanged([this] { Draw(); });
    // An offer may have topped up a balance that the page shows.
    Get<PurchaseGrants>().OnGranted([this](const Purchase&) { Draw(); });
}

void DealManager::StartProcess() {
    if (!starting.Running()) starting = After(startDelay, [this] { Begin(); });
}

void DealManager::Open(std::string_view refusalTag) {
    dealState ? dealPanel.Show() : MessageSet(Text(refusalTag));
}

void DealManager::Begin() {
    if (dealState || Save().VillageNumber < firstVillage) return;
    const DealConfig config = DealConfig::Read(Prefs());
    const auto window = EventWindow::Read(config.start, config.end);
    if (!window || window->StateAt(Now()) != LeagueState::Running) return;

    MainSaveData& save = Save();
    if (const int dealIndex = config.number; dealIndex != save.DealNumber) {
        save.DealNumber = dealIndex;
        save.DealLevel = save.RocketLevel = save.RocketCount = save.RocketItemSetCount = 0;
    }
    dealLeaderBoard.leaderBoardId = fmt::format("topDeal-{}", save.DealNumber);
    dealState = true;
    dealIcon.CountToEnd(window->endTime, [this] { End(); });
    loading = Start(GetDealData());
    // The last trade's score may not have reached the board.
    if (save.DealLevel > 0) SendScore();
    if (save.DealCount < seasonedTrader) Get<ActivePanelManager>().AddPanel([this] { dealPanel.SetShown(dealState); });
}

void DealManager::End() {
    dealState = false;
    dealIcon.Hide();
    dealPanel.Hide();
}

engine::Task<> DealManager::GetDealData() {
    dealPanel.SetState("loading");
    dealList.clear();
    dealItemList.Clear();
    rocketTrack.Hide();
    retryButton.Hide();
    try {
        // No deal is offered without the track, or its rockets would be lost.
        dealLevelList = co_await Client().From<DealLevelData>().Order(&DealLevelData::DealIndex).Get();
        dealList = co_await Client().From<DealData>().Order(&DealData::Id).Get();
    } catch (const std::exception& error) {
        Log("Get Deal Data Error : {}", error.what());
    }
    if (dealList.empty()) {
        dealPanel.SetState("failed");
        retryButton.Show();
    }
    Draw();
}

void DealManager::PanelShown() {
    if (dealList.empty() && !loading.Running()) loading = Start(GetDealData());
    Draw();
}

void DealManager::ProcessDeal(int itemIndex) {
    if (AskForPatience()) return;
    if (itemIndex != Save().DealLevel) return MessageSet(Text("dealError2"));
    const Trade trade{Save().DealNumber, itemIndex, dealList.at(static_cast<size_t>(itemIndex)), dealLevelList};
    const DealRewardType priceType = SetType(trade.deal.PriceType);

    if (const auto product = ProductOf(priceType)) {
        auto& store = Get<StoreManager>();
        store.SetTomanPrice(*product, static_cast<double>(trade.deal.PriceCount));
        return store.PurchaseProduct({.index = *product, .seller = seller, .payload = ToJson(trade)});
    }
    const auto price = GoodsOf(priceType, trade.deal.PriceCount);
    if (!price || Get<DealTrader>().TakePrice(*price)) Start(SetReward(trade));
}

void DealManager::Purchased(const Purchase& purchase) {
    const auto trade = FromJson<Trade>(purchase.order.payload);
    // A payment that was delayed may find its deal paid for by a second one, or the next event begun.
    if (!Get<DealTrader>().IsNext(trade)) return Get<PurchaseGrants>().RefundAsCredit(purchase);
    Start(SetReward(trade));
}

// Everything is paid before the first wait; the rest is show.
engine::Task<> DealManager::SetReward(Trade trade) {
    auto& rewards = Get<Rewards>();
    const auto laterChests = Get<ChestManager>().Postpone();
    const std::vector<RocketStage> stages = Get<DealTrader>().DealProcess(trade);
    if (dealState) SendScore();

    const auto presentRewards = [&] {
        rewards.Present(RewardsOf(trade.deal), "dealDoneTitle");
        After(chestAfter, [held = std::shared_ptr<void>(new auto(Get<ChestManager>().Postpone()))] {});
    };
    if (dealPanel.Shown() && !dealItemList.Empty() && !processState) {
        const auto busy = engine::Raise(processState);
        co_await RocketSliderProcess(stages, trade.deal.RocketCount);
        const engine::TaskHandle farewell = Start(DeActiveProcess());
        // Without rockets the rewards come as the deal starts to bow out.
        if (!stages.empty()) co_await engine::RealTime(rewardsIntoFarewell);
        presentRewards();
        co_await engine::Until([&farewell] { return !farewell.Running(); });
    } else {
        for (const RocketStage& stage : stages) {
            if (stage.Filled()) rewards.Present({stage.prize}, "dealRocketTitle");
        }
        presentRewards();
    }
    Draw();
}

engine::Task<> DealManager::RocketSliderProcess(std::vector<RocketStage> stages, int64_t rockets) {
    if (stages.empty()) co_return;
    for (size_t run = 0; run < stages.size(); ++run) {
        const RocketStage& stage = stages[run];
        const int64_t flying = stage.to - stage.from;
        const int64_t step = flying / rocketSteps;
        rocketReward.Set(*this, stage.prize);
        if (!dealItemList.Empty())
            dealItemList[0].rocketSpawner.Play(MireUtility::DigitNumber(flying), "events/rocket",
                                               static_cast<double>(std::min<int64_t>(flying, mostFlyingRockets)));
        PlaySound("whoosh");
        co_await engine::RealTime(rocketFlight);
        for (int done = 1; done <= rocketSteps; ++done) {
            co_await engine::RealTime(rocketStep);
            ShowRockets(stage.from + step * done, stage.rocketCountMax);
            if (!dealItemList.Empty()) dealItemList[0].ShowRockets(rockets - step * done);
        }
        rockets -= flying;
        ShowRockets(stage.to, stage.rocketCountMax);
        if (!dealItemList.Empty()) dealItemList[0].ShowRockets(rockets);
        if (!stage.Filled()) break;

        co_await engine::RealTime(levelPause);
        levelPrize.Set(*this, stage.prize);
        PlaySound("reward");
        rewardPanel.Show();
        co_await engine::RealTime(levelPrizeShown);
        rewardPanel.Hide();
        co_await engine::RealTime(levelPause);
        if (run + 1 < stages.size()) {
            rocketReward.Set(*this, stages[run + 1].prize);
            ShowRockets(stages[run + 1].from, stages[run + 1].rocketCountMax);
        } else {
            RocketDataSet();
        }
        co_await engine::RealTime(levelPause);
    }
    RocketDataSet();
    co_await engine::RealTime(beforeFarewell);
}

engine::Task<> DealManager::DeActiveProcess() {
    co_await engine::RealTime(farewellStart);
    if (!dealItemList.Empty()) dealItemList[0].SetState("bought");
    co_await engine::RealTime(farewellLength);
}

void DealManager::Draw() {
    if (dealList.empty() || processState) return;
    const int dealLevel = Save().DealLevel;
    dealItemList.Clear();
    for (int index = dealLevel; index < std::ssize(dealList) && dealItemList.Size() < visibleDeals; ++index) {
        DealItemManager& item = dealItemList.Add(*this);
        item.Fill(dealList.at(static_cast<size_t>(index)), index, index == dealLevel);
        item.priceButton.onClick = [this, index] { ProcessDeal(index); };
    }
    dealPanel.SetState(dealItemList.Empty() ? "finished" : "trading");
    RocketDataSet();
}

void DealManager::RocketDataSet() {
    const MainSaveData& save = Save();
    rocketTrack.SetShown(!dealLevelList.empty());
    if (save.RocketLevel >= std::ssize(dealLevelList)) {
        rocketSlider.Set(1.0);
        rocketSlider.SetText(Text("eventLadderDone"));
        rocketReward.icon.Set("icon/check");
        return rocketReward.text.Set("");
    }
    rocketReward.Set(*this, RocketPrize(dealLevelList, save.RocketLevel, save.RocketItemSetCount, save));
    ShowRockets(save.RocketCount, dealLevelList.at(static_cast<size_t>(save.RocketLevel)).DealCheckpoint);
}

void DealManager::ShowRockets(int64_t count, int64_t rocketCountMax) {
    rocketSlider.Set(count, rocketCountMax);
    rocketSlider.SetText(fmt::format("{} / {}", count, rocketCountMax));
}

void DealManager::SetupPanelRocket() {
    if (AskForPatience()) return;
    std::vector<DetailCheckpoint> steps;
    int itemSetCount = 0;
    for (int level = 0; const DealLevelData& row : dealLevelList) {
        steps.push_back({row.DealCheckpoint, RocketPrize(dealLevelList, level++, itemSetCount, Save())});
        if (IsItemLevel(row)) ++itemSetCount;
    }
    detailPanel.SetupData(steps, "events/rocket");
    detailPanel.SetupEventCheckPointPanel(Save().RocketLevel);
}

void DealManager::OpenLeaderBoard() {
    if (AskForPatience()) return;
    Save().DealLevel > 0 ? dealLeaderBoard.Show() : MessageSet(Text("dealOneReq1"));
}

void DealManager::CloseProcess() {
    if (!AskForPatience()) dealPanel.Hide();
}

bool DealManager::AskForPatience() const {
    if (processState) MessageSet(Text("patientDes1"));
    return processState;
}

}  // namespace game
