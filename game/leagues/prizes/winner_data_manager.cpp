#include "game/leagues/prizes/winner_data_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/backend_error.h"
#include "game/core/device_info.h"
#include "game/core/rows/feature_rows.h"
#include "game/hooks/team_news.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/startup/config_save_data.h"
#include "game/store/shop/charge_packs.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

constexpr auto ByBank = "money";
constexpr auto ByCredit = "chargeGet";
constexpr int NamedRanks = 10;

/// The stored setting that is there from when a credit claim is sent until it is paid or refused. If the answer is
/// lost, it tells a row that has yet to be paid from one that has been.
std::string UnansweredKey(const PrizeClaim& claim) {
    return fmt::format("pClaimSent-{}-{}", claim.leagueType, claim.leagueNumber);
}

}  // namespace

void WinnerDataManager::WinnerDataSet(PrizeClaim claim) {
    offered = std::move(claim);
    const CreditOffer offer = OfferFor(offered);
    claimTitleText.Set(SetType(offered) + " · " + RankText(offered.rank));
    rewardAmountText.Set(Localize().MoneyWords(offered.rewardAmount, Text("claimUnit")));
    maxChargeWinnerText.Set(offer.chargeRequestGift > 0 ? Localize().Format("claimCreditOffer", offer.chargeRequestGift)
                                                        : Text("claimCreditPlain"));
    chargeButton.SetText(Localize().MoneyWords(offer.rewardAmountCharge, Text("claimCreditUnit")));
    form.Fill();
    bankCardDataPanel.Show();
}

engine::Task<ClaimOutcome> WinnerDataManager::GetCharge(PrizeClaim claim) {
    if (claiming) co_await engine::Until([this] { return !claiming; });
    const auto busy = engine::Raise(claiming);
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();

    const std::optional<int> rows = co_await GetRow(claim);
    if (!rows) co_return ClaimOutcome::Failed;
    if (*rows > 0 && !Prefs().HasKey(UnansweredKey(claim))) co_return ClaimOutcome::AlreadyClaimed;
    if (*rows == 0 && !co_await RowAdd(claim, ByCredit)) co_return ClaimOutcome::Failed;
    Credit(claim);
    co_return ClaimOutcome::Paid;
}

engine::Task<> WinnerDataManager::RequestCharge() {
    if (claiming) co_return;
    PrizeClaim claim = offered;
    claim.rewardAmount = OfferFor(offered).rewardAmountCharge;
    const ClaimOutcome outcome = co_await GetCharge(claim);
    if (outcome == ClaimOutcome::AlreadyClaimed) MessageSet(Text("claimAlreadyMade"));
    if (outcome == ClaimOutcome::Paid) bankCardDataPanel.Hide();
}

engine::Task<> WinnerDataManager::BankDataSet() {
    if (!form.Check() || claiming) co_return;
    const auto busy = engine::Raise(claiming);
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();

    const PrizeClaim claim = offered;
    const std::optional<int> rows = co_await GetRowMoney(claim);
    if (!rows) co_return;
    if (*rows > 0) {
        MessageSet(Text("claimAlreadyMade"));
        co_return;
    }
    form.Store();
    if (!co_await RowAdd(claim, ByBank)) co_return;
    MessageSet(Text("claimRecorded"));
    bankCardDataPanel.Hide();
    TellTeam(claim);
}

engine::Task<std::optional<int>> WinnerDataManager::GetRow(PrizeClaim claim) {
    return CountRows(std::move(claim), ByCredit);
}

engine::Task<std::optional<int>> WinnerDataManager::GetRowMoney(PrizeClaim claim) {
    return CountRows(std::move(claim), std::nullopt);
}

engine::Task<std::optional<int>> WinnerDataManager::CountRows(PrizeClaim claim, std::optional<std::string> route) {
    Log("Winner Get Row Call , userId : {} , leagueType : {} , leagueNumber : {}", Client().UserId(), claim.leagueType,
        claim.leagueNumber);
    auto query = Client().From<WinnerData>();
    query.Select({&WinnerData::RequestCharge})
        .Eq(&WinnerData::UserId, Client().UserId())
        .Eq(&WinnerData::LeagueType, claim.leagueType)
        .Eq(&WinnerData::LeagueNumber, claim.leagueNumber);
    if (route) query.Eq(&WinnerData::RequestCharge, *route);
    try {
        co_return Narrow<int>((co_await query.Get()).size());
    } catch (const std::exception& error) {
        Log("Get Winner Row Error : {}", error.what());
        MessageSet(Text("claimTryAgain"));
        co_return std::nullopt;
    }
}

engine::Task<bool> WinnerDataManager::RowAdd(PrizeClaim claim, std::string requestCharge) {
    WinnerData winnerData;
    winnerData.UserId = Client().UserId();
    winnerData.UserName = Save().VillageName;
    winnerData.CardData = Config().bankCardNumber;
    winnerData.CardOwnerName = Config().bankCardName;
    winnerData.BankName = Config().bankName;
    winnerData.RequestCharge = requestCharge;
    winnerData.Rank = claim.rank;
    winnerData.RewardAmount = claim.rewardAmount;
    winnerData.LeagueType = claim.leagueType;
    winnerData.LeagueNumber = claim.leagueNumber;
    winnerData.DeviceData = slManager.game.Device().GetDeviceData();
    winnerData.TimeData = Now().ToString();
    winnerData.Version = slManager.game.VersionText();

    Log("Call Add Row Winner Data  userId : {}", winnerData.UserId);
    if (requestCharge == ByCredit) Prefs().SetInt(UnansweredKey(claim), 1);
    try {
        co_await Client().From<WinnerData>().Insert(winnerData);
    } catch (const BackendError& error) {
        if (error.kind != BackendError::Kind::Network) Prefs().DeleteKey(UnansweredKey(claim));
        Log(" Add Winner Data Row Error : {}", error.what());
        MessageSet(Text("claimFailed"));
        co_return false;
    }
    Log("Winner Data Row Add Success : {}", winnerData.UserName);
    co_return true;
}

void WinnerDataManager::Credit(const PrizeClaim& claim) {
    Prefs().DeleteKey(UnansweredKey(claim));
    Get<ChargeManager>().ChA(claim.rewardAmount);
    slManager.FuncSaveForce();
    Analytics().SupabaseEvent("funnel_League_ChargeGet", claim.rewardAmount);
    TellTeam(claim);

    rankTextChargePanel.Set(RankText(claim.rank));
    leagueTypeTextChargePanel.Set(SetType(claim));
    chargeAmountTextChargePanel.Set(Localize().MoneyWords(claim.rewardAmount, Text("claimCreditUnit")));
    getChargePanel.BringToFront();
    PlaySound("fanfare");
}

void WinnerDataManager::TellTeam(const PrizeClaim& claim) const {
    if (auto* team = Find<hooks::TeamNews>()) {
        team->MessageNewsSend(Localize().Format("claimTeamNews", claim.rank, SetType(claim)));
    }
}

std::string WinnerDataManager::SetType(const PrizeClaim& claim) const {
    return fmt::format("{} {}", Text(ClaimTitleTag(claim.leagueType)), claim.leagueNumber);
}

std::string WinnerDataManager::RankText(int rank) const {
    if (rank == PrizeClaim::LotteryRank) return Text("marathonDes39");
    return rank <= NamedRanks ? Text(fmt::format("rankDes{}", rank)) : fmt::format("{} {}", Text("rank"), rank);
}

CreditOffer WinnerDataManager::OfferFor(const PrizeClaim& claim) const {
    return SetupGiftCharge(claim.rewardAmount, Get<ChargePacks>().chargeGiftListFestival());
}

}  // namespace game
