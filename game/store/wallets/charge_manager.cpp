#include "game/store/wallets/charge_manager.h"

#include "game/slot/panels/main_pages.h"
#include "game/slot/rewards.h"
#include "game/store/catalogue/store_rules.h"
#include "game/store/shop/shop.h"

namespace game {

ChargeManager::ChargeManager(slotManager& hub)
    : Manager(hub, "ChargeManager"), pill(*this, "pill", "store/ChargePill", Get<MainPages>().secondBar, 30) {
    Get<Rewards>().SetGranter(RewardKind::Charge,
                              [this](const Reward& reward) { ChA(static_cast<double>(reward.amount)); });
    pillButton.onClick = [this] {
        if (Get<MainPages>().Free()) Get<Shop>().ShopOpen(ShopSection::Charge);
    };
    pill.Show();
}

void ChargeManager::ChA(double value) {
    const int before = Save().ChargeAmount;
    Increase(Save().ChargeAmount, InTomans(value));
    ShowChargeValue();
    Log("Charge Add , Current : {}  +  {}  ===>  {}", before, InTomans(value), Save().ChargeAmount);
}

void ChargeManager::ChR(double value) {
    const int before = Save().ChargeAmount;
    Increase(Save().ChargeAmount, -InTomans(value));
    ShowChargeValue();
    Log("Charge Reduce , Current : {}  -  {}  ===>  {}", before, InTomans(value), Save().ChargeAmount);
}

bool ChargeManager::Covers(double price) const {
    return price <= (Localize().IsPersian() ? Save().ChargeAmount : Truncate<int>(Dollars()));
}

std::string ChargeManager::BalanceText() const {
    return Localize().IsPersian() ? MireUtility::DigitNumber(Save().ChargeAmount) : fmt::format("{:.2f}", Dollars());
}

int64_t ChargeManager::InTomans(double value) const {
    return Truncate(Localize().IsPersian() ? value : value * Prefs().GetInt("pDollarPrice"));
}

float ChargeManager::Dollars() const {
    return CreditInDollars(Save().ChargeAmount, Prefs().GetInt("pDollarPrice"));
}

}  // namespace game
