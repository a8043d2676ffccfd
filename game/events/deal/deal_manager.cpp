#include "game/events/deal/deal_manager.h"

#include "game/core/backend/backend_client.h"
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

constexpr auto rocketFlight = 1s;
constexpr auto rocketFill = 750ms;
constexpr auto itemFarewell = 500ms;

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
    const auto window = EventWindow::Read(Prefs().GetString("pDealStartTime"), Prefs().GetString("pDealEndTime"));
    if (!window || window->StateAt(Now()) != LeagueState::Running) return;

    MainSaveData& save = Save();
    if (const int dealIndex = Prefs().GetInt("pDealIndex"); dealIndex != save.DealNumber) {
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

    if (dealPanel.Shown() && !dealItemList.Empty() && !processState) {
        const auto busy = engine::Raise(processState);
        co_await RocketSliderProcess(stages);
        if (!dealItemList.Empty()) dealItemList[0].SetState("bought");
        co_await engine::RealTime(itemFarewell);
    } else {
        for (const RocketStage& stage : stages) {
            if (stage.Filled()) rewards.Present({stage.prize}, "dealRocketTitle");
        }
    }
    rewards.Present(RewardsOf(trade.deal), "dealDoneTitle");
    Draw();
}

engine::Task<> DealManager::RocketSliderProcess(std::vector<RocketStage> stages) {
    if (stages.empty()) co_return;
    dealItemList[0].rocketSpawner.Play();
    PlaySound("whoosh");
    co_await engine::RealTime(rocketFlight);
    for (const RocketStage& stage : stages) {
        rocketReward.Set(*this, stage.prize);
        co_await engine::Tween(rocketFill, engine::Ease::Linear, [this, stage](float progress) {
            ShowRockets(stage.from + Scale(stage.to - stage.from, progress), stage.rocketCountMax);
        });
        if (!stage.Filled()) break;
        Get<Rewards>().Present({stage.prize}, "dealRocketTitle");
        co_await Get<Rewards>().Presented();
    }
    RocketDataSet();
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
