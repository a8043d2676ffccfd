#include "game/sideleagues/slot_prizes.h"

namespace game {

int SlotPrizes::DrawScore(SlotPrize prize) const {
    switch (prize) {
        case SlotPrize::Empty: return 0;
        case SlotPrize::Score: return amounts.scoreItem;
        default: return frame.Random().Range(amounts.scoreItemMin, amounts.scoreItemMax);
    }
}

std::string SlotPrizes::Picture(SlotPrize prize) const {
    switch (prize) {
        case SlotPrize::Empty: return {};
        case SlotPrize::Currency: return frame.profile.look.currencyIcon;
        case SlotPrize::Score: return frame.profile.look.scoreIcon;
        default: return PictureOf(WalletPrize(prize, 1));
    }
}

engine::Task<> SlotPrizes::Pay(SlotPrize prize, int points, int factorValue, Pace pace) {
    if (prize == SlotPrize::Currency) {
        co_await frame.WinCurrency(int64_t{amounts.currencyRewardCount} * factorValue, pace.prizeTime);
    } else if (prize != SlotPrize::Score) {
        co_await frame.WinReward(WalletPrize(prize, factorValue), pace.prizeTime);
    }
    co_await frame.WinScore(frame.Boosted(int64_t{points} * factorValue), pace.scoreTime);
}

Reward SlotPrizes::WalletPrize(SlotPrize prize, int factorValue) const {
    const RewardBases& bases = amounts.bases;
    switch (prize) {
        case SlotPrize::Coin: return {RewardKind::Coin, SaturatingMultiply(bases.coinBase1, factorValue)};
        case SlotPrize::Elixir: return {RewardKind::Elixir, SaturatingMultiply(bases.elixirBase1, factorValue)};
        case SlotPrize::Xp: return {RewardKind::Xp, SaturatingMultiply(bases.xpBase1, factorValue)};
        default: throw std::logic_error("this slot pays into no wallet");
    }
}

}  // namespace game
