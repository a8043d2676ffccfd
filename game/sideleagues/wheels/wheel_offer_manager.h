#pragma once

#include <deque>

#include "game/sideleagues/side_league_profile.h"
#include "game/store/purchase/order.h"
#include "game/store/wheels/prize_wheel.h"

namespace game {

class SideLeagueFrame;

/// The purchase wheel: for a fixed price, one turn that wins some amount of a side league's play currency.
class WheelOfferManager : public Manager {
public:
    explicit WheelOfferManager(slotManager& hub);

    /// Offers that league's currency.
    void SetupWheel(const SideLeagueFrame& league);
    /// Takes the offer back, because the game has closed.
    void Withdraw() { wheelOfferPanel.Hide(); }

    void OnStart() override;

private:
    /// A turn that has been paid for, and what it won, which the open game has already.
    struct PaidTurn {
        Purchase purchase;
        SideLeagueFrame* league;
        int game;
        WheelStop stop;
        int itemCount;
        int64_t total;
    };

    std::vector<int> CountList(WheelType type) const;
    void SetupPrice();
    void BuyOffer();
    void TakePayment(const Purchase& purchase);
    engine::Task<> TurnAll();
    engine::Task<> RotateIndicator(PaidTurn turn);

    WheelType wheelType = WheelType::Dice;
    std::deque<PaidTurn> paidTurns;
    engine::TaskHandle turning;

    ui::Dialog wheelOfferPanel{*this, "wheelOfferPanel", "sideleagues/PurchaseWheel"};
    PrizeWheel wheel;
    ui::Label titleText{wheelOfferPanel, "titleText"};
    ui::Picture currencyIcon{wheelOfferPanel, "currencyIcon"};
    ui::Label prizeText{wheelOfferPanel, "prizeText"};
    ui::Button wheelButton{wheelOfferPanel, "wheelButton", [this] { BuyOffer(); }};
};

}  // namespace game
