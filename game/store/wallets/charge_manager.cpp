/*
 * Keeps the player's charge credit in one save field, in tomans, and shows it on a pill that leads
 * to the shop's charge section. Amounts come in the player's currency and are converted by the
 * configured rate before they reach AddTomans, which makes each change, redraws the pill and logs.
 * Reading goes the other way, from tomans to dollars, unless the language is Persian.
 */
#include "game/store/wallets/charge_manager.h"

#include "game/core/config/store_config.h"
#include "game/core/money.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/rewards.h"
#include "game/store/catalogue/store_rules.h"
#include "game/store/shop/shop.h"
#include "game/store/store_manager.h"

namespace game {

ChargeManager::ChargeManager(slotManager& hub)
    : Manager(hub, "ChargeManager"), pill(*this, "pill", "store/ChargePill", Get<MainPages>().secondBar, 30) {
    // A charge reward passes through ChA, so its amount is in the player's currency: 5 means five
    // dollars outside Persian, and five tomans in it.
    Get<Rewards>().SetGranter(RewardKind::Charge,
                              [this](const Reward& reward) { ChA(static_cast<double>(reward.amount)); });
    pillButton.onClick = [this] {
        if (Get<MainPages>().Free()) Get<Shop>().ShopOpen(ShopSection::Charge);
    };
    pill.Show();
}

void ChargeManager::ChA(double value) {
    AddTomans(InTomans(value));
}

// The check comes before any change, so a false result leaves the balance as it was and the caller
// must not hand over the goods.
bool ChargeManager::ChR(double value) {
    if (!Covers(value)) {
        Log("Charge Reduce refused , Current : {}  -  {}", Save().ChargeAmount, InTomans(value));
        return false;
    }
    AddTomans(-InTomans(value));
    return true;
}

// With 3000 in the balance and 5000 to take, 3000 go and 0 is left. A balance below zero counts as
// 0, so nothing more is taken from it.
void ChargeManager::TakeTaken(double value) {
    const int64_t tomans = InTomans(value);
    const int64_t there = std::max<int64_t>(Save().ChargeAmount, 0);
    if (tomans > there) Log("Charge Reduce short , Current : {}  -  {}", Save().ChargeAmount, tomans);
    AddTomans(-std::min(tomans, there));
}

void ChargeManager::AddTomans(int64_t tomans) {
    // Kept for the log, as the next line changes the field.
    const int64_t before = Save().ChargeAmount;
    Increase(Save().ChargeAmount, tomans);
    ShowChargeValue();
    if (tomans < 0) return Log("Charge Reduce , Current : {}  -  {}  ===>  {}", before, -tomans, Save().ChargeAmount);
    Log("Charge Add , Current : {}  +  {}  ===>  {}", before, tomans, Save().ChargeAmount);
}

std::string ChargeManager::TomansText(int64_t tomans) const {
    const auto amount = static_cast<double>(tomans);
    // A rate of at least 1 keeps the division below from dividing by zero. At a rate of 60000,
    // 150000 tomans are 2.5 dollars.
    const int dollarPrice = std::max(ShopConfig::Read(Prefs()).dollarPrice, 1);
    return Get<StoreManager>().MoneyText(Localize().IsPersian() ? amount : ToCents(amount / dollarPrice));
}

bool ChargeManager::Covers(double price) const {
    return CreditCovers(Save().ChargeAmount, price, Localize().LanguageType(), ShopConfig::Read(Prefs()).dollarPrice);
}

std::string ChargeManager::BalanceText() const {
    return Localize().IsPersian() ? MireUtility::DigitNumber(Save().ChargeAmount) : FigureWithCents(Dollars());
}

std::string ChargeManager::BalanceMoney() const {
    return Get<StoreManager>().MoneyText(Localize().IsPersian() ? Save().ChargeAmount : Dollars());
}

int64_t ChargeManager::InTomans(double value) const {
    return CreditInTomans(value, Localize().LanguageType(), ShopConfig::Read(Prefs()).dollarPrice);
}

float ChargeManager::Dollars() const {
    return CreditInDollars(Save().ChargeAmount, ShopConfig::Read(Prefs()).dollarPrice);
}

}  // namespace game
