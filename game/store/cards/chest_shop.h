#pragma once

#include "game/slot/manager.h"

namespace game {

class ChestShop;

/// One chest for sale.
struct ChestButton : ui::Group {
    ChestButton(ui::Place place, std::string_view name, ChestShop& shop, ChestType chestType);

    const ChestType chestType;
    ui::Label chestName{*this, "chestName"};
    ui::Picture chestImage{*this, "chestImage"};
    ui::Button buyButton{*this, "buyButton"};
    ui::Button helpButton{*this, "helpButton"};
};

/// Sells three kinds of chest for coins, in the album and in the shop, and tells their odds.
class ChestShop : public Manager {
public:
    explicit ChestShop(slotManager& hub);

    /// Puts the chests on a shelf, which its layout shows as `ChestShelf`, and keeps their prices right.
    void Stock(ui::List<ChestButton>& shelf);
    void ChestCall(ChestType chestType);
    void SetupHelp(ChestType chestType);

private:
    struct ChanceRow : ui::Group {
        using Group::Group;
        ui::Label starTextHelp{*this, "starTextHelp"};
        ui::Bar chanceTextHelp{*this, "chanceTextHelp"};
    };

    /// 0 for a chest that is not sold.
    int64_t PriceOf(ChestType chestType) const;
    void SetupPrices();

    std::vector<ui::List<ChestButton>*> shelves;

    ui::Screen shopSection;
    ui::List<ChestButton> chestButtonList{shopSection, "chestButtonList"};

    ui::Dialog chestHelpPanel{*this, "chestHelpPanel", "store/cards/ChestHelp"};
    ui::Label chestHelpName{chestHelpPanel, "chestHelpName"};
    ui::Picture chestHelpIcon{chestHelpPanel, "chestHelpIcon"};
    ui::Label countTextHelp{chestHelpPanel, "countTextHelp"};
    ui::List<ChanceRow> chances{chestHelpPanel, "chances"};
};

}  // namespace game
