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
constexpr auto ClaimLetter = "claim";
constexpr int NamedRanks = 10;
/// How long a start waits to read the ledger again when it could not.
constexpr auto ledgerPause = 5s;

/// What the reader of a claim's answer needs: the prize, and how it is taken.
struct ClaimNote {
    RECORD(ClaimNote,
        Field(std::string, leagueType),
        Field(int, leagueNumber),
        Field(int, rank),
        Field(int, rewardAmount),
        Field(std::string, requestCharge))

    PrizeClaim Claim() const { return {leagueType, leagueNumber, rank, rewardAmount}; }
    bool Claims(const PrizeClaim& claim, std::string_view route) const {
        return leagueType == claim.leagueType && leagueNumber == claim.leagueNumber && requestCharge == route;
    }
};

/// A refusal is a failure; otherwise the server says whether this request recorded the claim or found it there.
ClaimOutcome OutcomeOf(const Outbox::Answer& answer) {
    if (!answer.Ok()) return ClaimOutcome::Failed;
    return Json::Parse(answer.body).As<bool>() ? ClaimOutcome::Paid : ClaimOutcome::AlreadyClaimed;
}

}  // namespace

WinnerDataManager::WinnerDataManager(slotManager& hub)
    : Manager(hub, "WinnerDataManager"),
      answers(hub.game.Outbox().Read(
          ClaimLetter, [this](const Outbox::Letter& letter, const Outbox::Answer& answer) { Take(letter, answer); })) {
    Start(AskAgain());
}

engine::Task<> WinnerDataManager::AskAgain() {
    if (Save().ClaimUnstored.empty()) co_return;
    Outbox& outbox = slManager.game.Outbox();
    const auto holds = [&outbox](const ClaimNote& note) {
        return std::ranges::any_of(outbox.Waiting(), [&](const Outbox::Letter& letter) {
            return letter.Kind == ClaimLetter && letter.Note.As<ClaimNote>().Claims(note.Claim(), note.requestCharge);
        });
    };
    // The claim may have reached the server before the game ended: its entry, read through the reader, says so.
    while (!co_await outbox.CatchUp()) co_await engine::RealTime(ledgerPause);
    const ClaimNote note = Json::Parse(Save().ClaimUnstored).As<ClaimNote>();
    co_await engine::Until([&] { return Save().ClaimUnstored.empty() || !holds(note); });
    if (Save().ClaimUnstored.empty()) co_return;
    Log("A bank claim that never arrived is asked again : {} {}", note.leagueType, note.leagueNumber);
    Save().ClaimUnstored.clear();
    slManager.FuncSaveForce();
    WinnerDataSet(note.Claim());
    MessageSet(Text("claimSendAgain"));
}

void WinnerDataManager::OnClaimHeld(std::string leagueType, std::function<void(const PrizeClaim&)> listener) {
    holdListeners.insert_or_assign(std::move(leagueType), std::move(listener));
}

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
    co_return co_await RowAdd(std::move(claim), ByCredit);
}

engine::Task<> WinnerDataManager::RequestCharge() {
    if (claiming) co_return;
    PrizeClaim claim = offered;
    claim.rewardAmount = OfferFor(offered).rewardAmountCharge;
    const std::optional<int> rows = co_await GetRow(claim);
    if (!rows) co_return;
    if (*rows > 0) co_return MessageSet(Text("claimAlreadyMade"));
    const ClaimOutcome outcome = co_await GetCharge(claim);
    if (outcome == ClaimOutcome::AlreadyClaimed) MessageSet(Text("claimAlreadyMade"));
    if (outcome == ClaimOutcome::Paid) bankCardDataPanel.Hide();
}

engine::Task<> WinnerDataManager::BankDataSet() {
    if (!form.Check() || claiming) co_return;
    const auto busy = engine::Raise(claiming);

    const PrizeClaim claim = offered;
    const std::optional<int> rows = co_await GetRowMoney(claim);
    if (!rows) co_return;
    if (*rows > 0) co_return MessageSet(Text("claimAlreadyMade"));
    form.Store();
    // The reader tells the player that it is recorded.
    if (co_await RowAdd(claim, ByBank) == ClaimOutcome::AlreadyClaimed) MessageSet(Text("claimAlreadyMade"));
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

engine::Task<ClaimOutcome> WinnerDataManager::RowAdd(PrizeClaim claim, std::string requestCharge) {
    const std::string id = Post(claim, requestCharge);
    std::optional<Outbox::Answer> answer;
    {
        const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
        answer = co_await slManager.game.Outbox().FirstAnswer(id);
    }
    if (!answer) {
        // It is sent again until it arrives, and its answer is taken in even if the game ends meanwhile.
        MessageSet(Text("claimSending"));
        bankCardDataPanel.Hide();
        answer = co_await slManager.game.Outbox().Settled(id);
    }
    const ClaimOutcome outcome = OutcomeOf(*answer);
    if (outcome == ClaimOutcome::Failed) MessageSet(Text("claimFailed"));
    co_return outcome;
}

std::string WinnerDataManager::Post(const PrizeClaim& claim, const std::string& requestCharge) {
    Outbox& outbox = slManager.game.Outbox();
    for (const Outbox::Letter& waiting : outbox.Waiting()) {
        if (waiting.Kind == ClaimLetter && waiting.Note.As<ClaimNote>().Claims(claim, requestCharge)) return waiting.Id;
    }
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
    const ClaimNote note{claim.leagueType, claim.leagueNumber, claim.rank, claim.rewardAmount, requestCharge};
    // Bank details are never stored on the device: a claim that carries them is kept in memory only. After a kill the
    // next start tells of it from the ledger if it arrived, and otherwise asks for the card again.
    const bool carriesBankDetails =
        !winnerData.CardData.empty() || !winnerData.CardOwnerName.empty() || !winnerData.BankName.empty();
    // The prize that it claims is kept, so that a start that finds it unanswered asks for the card again.
    if (carriesBankDetails) Save().ClaimUnstored = Json(note).Dump();
    // The claims of one prize go in order, so that a second one learns of the first.
    return outbox.Post(ClaimLetter, fmt::format("claim:{}-{}", claim.leagueType, claim.leagueNumber),
                       "/function/claim_prize", {{"p_claim", winnerData}}, note, Outbox::Posting::Append,
                       carriesBankDetails ? Outbox::Keeping::Memory : Outbox::Keeping::Save);
}

void WinnerDataManager::Take(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    const ClaimNote note = letter.Note.As<ClaimNote>();
    if (!Save().ClaimUnstored.empty() &&
        Json::Parse(Save().ClaimUnstored).As<ClaimNote>().Claims(note.Claim(), note.requestCharge)) {
        Save().ClaimUnstored.clear();
    }
    if (!answer.Ok()) return Log(" Add Winner Data Row Error : {}", answer.refusal->what());
    if (const auto listener = holdListeners.find(note.leagueType); listener != holdListeners.end()) {
        listener->second(note.Claim());
    }
    if (OutcomeOf(answer) == ClaimOutcome::AlreadyClaimed) {
        return Log("Winner Data Row Was Recorded Before : {} {}", note.leagueType, note.leagueNumber);
    }
    Log("Winner Data Row Add Success : {}", Save().VillageName);
    if (note.requestCharge == ByCredit) return Credit(note.Claim());
    MessageSet(Text("claimRecorded"));
    bankCardDataPanel.Hide();
    TellTeam(note.Claim());
}

void WinnerDataManager::Credit(const PrizeClaim& claim) {
    // Paid before the panel shows it.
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
