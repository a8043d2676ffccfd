#pragma once

#include "game/slot/countdown.h"
#include "game/startup/downloadable_image.h"
#include "game/store/offers/goods_view.h"

namespace engine {
class Bundle;
}

namespace game {

/// What the timer offer and the special offer share: an icon, and a pop-up that sells one catalogue product.
class OfferItem : public Manager {
public:
    /// `layout` is the pop-up's; the icon's has "Icon" appended.
    OfferItem(slotManager& hub, std::string_view name, const std::string& layout, int iconOrder);

    void Sell(int index);

    ui::Screen icon;
    ui::Button openButton{icon, "openButton"};
    ui::Dialog offerPanel;
    ui::Label titleText{offerPanel, "titleText"};
    /// Runs when the player has asked to buy.
    std::function<void()> onPurchase;
    /// How the pop-up words large amounts of its goods.
    UnitWords words = UnitWords::Short;
    /// Whether food is shown in grouped digits, whatever `words` says.
    bool countsFood = false;
    /// Whether the player has had the pop-up of what is on sale now, so that it need not greet them.
    bool seen = false;

private:
    void OfferPurchase();

    int productIndex = 0;
    GoodsView goods{offerPanel};
    ui::Button buyButton{offerPanel, "buyButton", [this] { OfferPurchase(); }};
};

/// The two offers beside the catalogue: a card that changes each evening, and the special offer.
class OfferManager : public Manager {
public:
    explicit OfferManager(slotManager& hub);

    void OnStart() override { Start(SetUp()); }

private:
    engine::Task<> SetUp();
    /// False when the table could not be read.
    engine::Task<bool> GetOfferBucket();
    void ActiveOffers();
    engine::Task<> GetSpecialOfferBucket();
    void BundleLoader(const engine::Bundle& bundle);
    void SetupPanelStart(OfferItem& offer);

    /// The cards that have a row.
    std::vector<int> positions;
    std::vector<OfferItem*> panelList;

    OfferItem card;
    DownloadableImage banner{card.offerPanel, "banner", slManager.game};
    Countdown timerText{*this, card.icon, "timerText"};

    OfferItem special;
    ui::Picture specialBanner{special.offerPanel, "banner"};
    ui::Label limitedText{special.offerPanel, "limitedText"};
};

}  // namespace game
