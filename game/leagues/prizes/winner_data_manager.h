#pragma once

#include <functional>
#include <map>

#include "game/core/backend/outbox.h"
#include "game/leagues/prizes/bank_card_form.h"
#include "game/leagues/prizes/prize_claim.h"

namespace game {

enum class ClaimOutcome { Paid, AlreadyClaimed, Failed };

/// Records the claims of money prizes, and pays those that are taken as credit once their row is stored. A claim goes
/// through the outbox, so it is recorded once however its trip goes, and paid when its first answer is taken in.
class WinnerDataManager : public Manager {
public:
    explicit WinnerDataManager(slotManager& hub);

    /// A bank prize: asks the winner for a bank card, or to take credit with a bonus instead.
    void WinnerDataSet(PrizeClaim claim);
    /// A credit prize: records it, adds the credit and shows it. The caller pays nothing itself. It ends once the
    /// server has answered, also when that takes several tries. After a failure, of which the player is told, it may
    /// be called again; the server's answer to a prize that was claimed before is AlreadyClaimed, and pays nothing.
    engine::Task<ClaimOutcome> GetCharge(PrizeClaim claim);
    /// Hears of each claim of a league type that the server holds, recorded by this request or by one before. It runs
    /// in the step in which the answer is taken into the save, also at a later start, before any board is shown.
    void OnClaimHeld(std::string leagueType, std::function<void(const PrizeClaim&)> listener);

private:
    /// A bank claim that a kill or a quit forgot before the server held it: once the ledger has been read, its form is
    /// shown again, since the card was never stored. One that the server holds is told of by its reader instead.
    engine::Task<> AskAgain();
    engine::Task<> RequestCharge();
    engine::Task<> BankDataSet();
    /// How many of the player's rows claim this prize by credit, and by either route; none when that could not be read.
    engine::Task<std::optional<int>> GetRow(PrizeClaim claim);
    engine::Task<std::optional<int>> GetRowMoney(PrizeClaim claim);
    engine::Task<std::optional<int>> CountRows(PrizeClaim claim, std::optional<std::string> route);
    /// Sends the claim, unless the same one is on its way already, and waits for the server's answer.
    engine::Task<ClaimOutcome> RowAdd(PrizeClaim claim, std::string requestCharge);
    std::string Post(const PrizeClaim& claim, const std::string& requestCharge);
    /// Takes the answer to a claim into the save, whenever it comes.
    void Take(const Outbox::Letter& letter, const Outbox::Answer& answer);
    void Credit(const PrizeClaim& claim);
    void TellTeam(const PrizeClaim& claim) const;
    /// The league's title and number.
    std::string SetType(const PrizeClaim& claim) const;
    std::string RankText(int rank) const;
    CreditOffer OfferFor(const PrizeClaim& claim) const;

    /// The claim on the bank-card panel.
    PrizeClaim offered;
    bool claiming = false;
    std::map<std::string, std::function<void(const PrizeClaim&)>, std::less<>> holdListeners;
    Outbox::Subscription answers;

    ui::Dialog bankCardDataPanel{*this, "bankCardDataPanel", "leagues/BankClaim"};
    ui::Label claimTitleText{bankCardDataPanel, "claimTitleText"};
    ui::Label rewardAmountText{bankCardDataPanel, "rewardAmountText"};
    BankCardForm form{*this, bankCardDataPanel};
    ui::Button bankButton{bankCardDataPanel, "bankButton", [this] { Start(BankDataSet()); }};
    ui::Label maxChargeWinnerText{bankCardDataPanel, "maxChargeWinnerText"};
    ui::Button chargeButton{bankCardDataPanel, "chargeButton", [this] { Start(RequestCharge()); }};

    ui::Dialog getChargePanel{*this, "getChargePanel", "leagues/CreditPrize"};
    ui::Label rankTextChargePanel{getChargePanel, "rankTextChargePanel"};
    ui::Label leagueTypeTextChargePanel{getChargePanel, "leagueTypeTextChargePanel"};
    ui::Label chargeAmountTextChargePanel{getChargePanel, "chargeAmountTextChargePanel"};
};

}  // namespace game
