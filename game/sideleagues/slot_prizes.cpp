/*
 * Turns the kind of a slot into its points, its picture and its payment, all from the amounts that
 * the league has filled in. Pay is the usual way in: it hands the prize to PayPrize, which asks
 * WalletPrize for coins, elixir or experience, and then adds the points.
 */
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
        // Only the picture matters here, so the smallest stake will do.
        default: return PictureOf(WalletPrize(prize, 1));
    }
}

// A Score slot pays nothing here and returns at once. An Empty one would reach WalletPrize and
// throw, so callers have to sort it out beforehand.
engine::Task<> SlotPrizes::PayPrize(SlotPrize prize, int factorValue, engine::Duration length,
                                    engine::Duration countIn) {
    if (prize == SlotPrize::Currency) {
        // Widened before multiplying: 50000 at a stake of 50000 is 2.5 billion, too much for a
        // 32-bit int.
        co_await frame.WinCurrency(int64_t{amounts.currencyRewardCount} * factorValue, length, countIn);
    } else if (prize != SlotPrize::Score) {
        co_await frame.WinReward(WalletPrize(prize, factorValue), length);
    }
}

engine::Task<> SlotPrizes::Pay(SlotPrize prize, int points, int factorValue, Pace pace) {
    co_await PayPrize(prize, factorValue, pace.prizeTime, pace.prizeTime);
    // The stake is applied before the booster: 12 points at a stake of 5 go in as 60.
    co_await frame.WinScore(frame.Boosted(int64_t{points} * factorValue), pace.scoreTime);
}

Reward SlotPrizes::WalletPrize(SlotPrize prize, int factorValue) const {
    switch (prize) {
        case SlotPrize::Coin: return amounts.bases.Of(RewardKind::Coin, factorValue);
        case SlotPrize::Elixir: return amounts.bases.Of(RewardKind::Elixir, factorValue);
        case SlotPrize::Xp: return amounts.bases.Of(RewardKind::Xp, factorValue);
        // Empty, Currency and Score end up here.
        default: throw std::logic_error("this slot pays into no wallet");
    }
}

}  // namespace game
