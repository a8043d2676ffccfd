#pragma once

#include "game/slot/manager.h"

namespace game {

/// The charge credit: stored money that pays in the store. It is kept in tomans; the amounts that are passed here are
/// tomans in Persian and dollars otherwise.
class ChargeManager : public Manager {
public:
    explicit ChargeManager(slotManager& hub);

    void ChA(double value);
    /// Takes the value, unless the credit does not cover it; then it takes nothing and says so.
    [[nodiscard]] bool ChR(double value);
    /// Takes credit that another save of the account took already: never refused, since that save had it, and never
    /// more than there is, since what gave it there may have been lost with that save's file.
    void TakeTaken(double value);
    /// Credit that travels between players is in tomans, whatever their languages. A negative amount takes credit.
    void AddTomans(int64_t tomans);
    int64_t InTomans(double value) const;
    /// An amount of tomans in the player's currency, with its name.
    std::string TomansText(int64_t tomans) const;
    bool Covers(double price) const;
    /// The balance as a bare figure, for the pill beside its icon, and as money.
    std::string BalanceText() const;
    std::string BalanceMoney() const;
    void ShowChargeValue() { chargeAmountText.Set(BalanceText()); }

    void OnStart() override { ShowChargeValue(); }

private:
    float Dollars() const;

    ui::Screen pill;
    ui::Label chargeAmountText{*this, "chargeAmountText"};
    ui::Button pillButton{pill, "pillButton"};
};

}  // namespace game
