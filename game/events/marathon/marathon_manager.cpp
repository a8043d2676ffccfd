/*
 * Carries the marathon from its configuration to its lottery. AwakeProcess checks the config and
 * waits for the start or begins at once; from then on Poll reads the totals again and again, and
 * each answer can move timeEnd. The phase turns to Running while the clock is before that end, and
 * to Ended only on totals asked for once it has come. Prizes, level and end are worked out from
 * config and totals on each call, so they follow the latest read.
 */
#include "game/events/marathon/marathon_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/texts.h"
#include "game/events/marathon/marathon_panel.h"
#include "game/events/price_localize.h"
#include "game/startup/config_save_data.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

constexpr int FirstVillage = 6;
/// So many ranks take part in the lottery that everybody does.
constexpr int LotteryPool = 313'000;

bool HasAllPacks(const ConfigSaveData& config) {
    // The pack loops index these lists up to MarathonPackCount, so a shorter one keeps the
    // marathon off.
    return std::min({config.marathonPackagePricesList.size(), config.marathonPackageTokensList.size(),
                     config.marathonPackageTimeRewardsList.size()}) >= MarathonPackCount;
}

}  // namespace

void MarathonManager::AwakeProcess() {
    // Once the phase has left Off, another call does nothing, so the pack rows are not added
    // twice.
    if (phase != Phase::Off || Save().VillageNumber < FirstVillage) return;
    const ConfigSaveData& config = Config();
    if (!HasAllPacks(config)) return Log("Marathon is not configured");

    Save().marathonNumber = Number();
    for (int pack = 0; pack < MarathonPackCount; ++pack) {
        Get<StoreManager>().SetTomanPrice(products::MarathonPacks + pack,
                                          config.marathonPackagePricesList[static_cast<size_t>(pack)]);
    }
    const auto begin = [this] {
        phase = Phase::Unknown;
        RefreshMarathonDataNow();
    };
    Get<MarathonPanel>().SetupConfig();
    if (Now() >= config.marathonStartTime) return begin();

    phase = Phase::Coming;
    icon.CountToStart(config.marathonStartTime, [this, begin] {
        MessageSet(Text("marathonDes37"));
        begin();
    });
}

void MarathonManager::RefreshMarathonDataNow() {
    if (phase != Phase::Unknown && phase != Phase::Running) return;
    polling.Cancel();
    polling = Start(Poll());
}

// Somebody may have bought time at the last moment, so only totals that were asked for after the end can confirm it.
engine::Task<> MarathonManager::Poll() {
    for (;;) {
        // With the end at 12:00, totals asked for at 11:59:59 and answered at 12:00:01 do not end
        // the marathon, even if they leave the end where it was.
        const DateTime asked = Now();
        const bool read = co_await GetPurchaseData();
        if (read && asked >= timeEnd()) co_return EndMarathon();
        // Reached after a failed read too, when timeEnd still rests on the totals held so far, so
        // the marathon can start without an answer.
        if (Now() < timeEnd()) {
            if (phase != Phase::Running) CallToStartMarathon();
            // Set anew each time, as the end may have moved. When the count runs out it restarts
            // Poll instead of waiting out the pause.
            icon.CountToEnd(timeEnd(), [this] { RefreshMarathonDataNow(); });
        }
        co_await engine::RealTime(MarathonPollWait(timeEnd() - Now()));
    }
}

engine::Task<bool> MarathonManager::GetPurchaseData() {
    try {
        auto answer = co_await Client().Rpc<std::vector<MarathonDataResult>>(
            "marathon_get_data2", {{"p_marathon_id", Number()}, {"p_user_id", Client().UserId()}});
        if (answer.empty()) throw JsonError("the answer has no totals");
        // Replaced only by a good answer, so a failed read keeps the former totals.
        totals = std::move(answer.front());
    } catch (const std::runtime_error& error) {
        Log("GetMarathonData Error: {}", error.what());
        co_return false;
    }
    Get<MarathonPanel>().ShowTotals();
    co_return true;
}

void MarathonManager::CallToStartMarathon() {
    phase = Phase::Running;
    Get<MarathonPanel>().Promote();
}

void MarathonManager::EndMarathon() {
    // Only for a player who was here while it ran; one who comes after the end goes from Unknown
    // straight to Ended.
    if (phase == Phase::Running) MessageSet(Text("marathonOver"));
    phase = Phase::Ended;
    icon.timerText.Stop();
    icon.ShowOver();
    Get<MarathonPanel>().Retreat();
    if (totals.purchaseCountTotal == 0) return Log("marathon Not Purchase ");
    lottery.LotteryCall({leaderBoardId(), LotteryPool, 1, secondReward().total, Number()});
}

int MarathonManager::Number() const {
    return Config().marathonIndex;
}

DateTime MarathonManager::timeEnd() const {
    return MarathonEnd(Config(), totals.timeAddedTotal);
}

int MarathonManager::levelIndex() const {
    return GetLevelIndex(Config().marathonMilestoneTotalBuysList, totals.purchaseCountTotal);
}

MarathonPrize MarathonManager::topReward() const {
    return PrizeOf(Config().marathonRewardMain, Config().marathonTopFactorList);
}

MarathonPrize MarathonManager::secondReward() const {
    return PrizeOf(Config().marathonRewardLottery, Config().marathonSecondFactorList);
}

MarathonPrize MarathonManager::PrizeOf(int base, std::span<const int> factors) const {
    const int64_t local = SetupPriceLocalize(*this, base);
    const int percent = levelIndex() > 0 ? PercentAt(factors, levelIndex()) : 0;
    // The bonus is worked out from totalRevenues, not from the base, and is localized apart from
    // it.
    return {local, percent, local + SetupPriceLocalize(*this, PrizeBonus(percent, totals.totalRevenues))};
}

bool MarathonManager::WinnerCheckerPrevious(std::string_view uId) const {
    // Compares whole ids: in "12*345*" the id 345 is found, but 34 is not.
    return std::ranges::count(Split(Config().marathonLimitedUsers, "*", EmptyPieces::Drop), uId) > 0;
}

}  // namespace game
