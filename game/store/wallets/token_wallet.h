#pragma once

#include "game/store/shop/pack_tile.h"

namespace game {

/// The token balance, and the offer of token packs for whoever is short of them.
class TokenWallet : public Manager {
public:
    explicit TokenWallet(slotManager& hub);

    int Count() const { return Save().TokenWheel; }
    /// Takes the tokens if the player has them. Otherwise it shows the token offer and gives false.
    [[nodiscard]] bool SpendOrOffer(int price);
    void ShowOffer();

    void TokenAdd(int value);
    /// Leaves tokens out of the shown count for the rest of the scope: a prize that is paid before it is revealed.
    auto HideGain(int tokens) {
        hiddenTokens += tokens;
        return engine::ScopeExit([this, tokens] {
            hiddenTokens -= tokens;
            ShowCount();
        });
    }
    /// The caller has checked the balance. A negative value changes nothing.
    void TokenReduce(int value);
    /// Counts a paid pack of tokens in the save record's totals.
    void CountPack(const Purchase& purchase);

    void OnStart() override;

    /// Any layout may show it, as "TokenWallet.tokenCountText".
    ui::Label tokenCountText{*this, "tokenCountText"};

private:
    void SetupTokenPack();
    void ShowCount() {
        const int shown = Count() - hiddenTokens;
        tokenCountText.Set(MireUtility::DigitNumber(shown), shown);
    }

    int hiddenTokens = 0;
    ui::Screen pill;
    ui::Button pillButton{pill, "pillButton"};
    ui::Dialog multiOfferToken{*this, "multiOfferToken", "store/TokenOffer"};
    ui::List<PackTile> tokenPacks{multiOfferToken, "tokenPacks"};
};

}  // namespace game
