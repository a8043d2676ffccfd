#pragma once

#include "game/slot/manager.h"
#include "game/village/building/build_prices.h"

namespace game {

struct BuildingArt;

/// Where coins become buildings: the shop's dialog, and the quick-build buttons on the village page.
class VillageShop : public Manager {
public:
    explicit VillageShop(slotManager& hub);

    /// Opens the shop, or says why there is nothing to build.
    void VShopButton();
    /// Pays for one upgrade or repair, or starts the round of coin offers.
    void updateVillage(int buildNumber);
    /// Shows the prices, and what the coins reach.
    void Refresh();
    /// The building festival takes this percent off every price; 0 ends it.
    void SetArchitect(int percent);
    /// How many buildings have a next step that the coins reach.
    int upGradCounter() const;

private:
    /// What the shop's row and the quick-build button both show of a building's next step.
    struct Step {
        Building building;
        int64_t price = 0;
        int64_t fullPrice = 0;
        bool affordable = false;
    };

    struct ShopItem : ui::Group {
        ShopItem(ui::Place place, std::string_view name, std::function<void()> buy)
            : Group(place, name), buildLevButton(*this, "buildLevButton", std::move(buy)) {}

        ui::Label buildName{*this, "buildName"};
        ui::Bar buildLevObj{*this, "buildLevObj"};
        ui::Picture buildIcon{*this, "buildIcon"};
        ui::Picture buildIconPre{*this, "buildIconPre"};
        ui::Label buildLevPriceText{*this, "buildLevPriceText"};
        ui::Button buildLevButton;
        ui::Panel discountObject{*this, "discountObject"};
        ui::Label discountText{discountObject, "discountText"};
        ui::Label oldPriceText{discountObject, "oldPriceText"};
    };

    struct FastBuildItem : ui::Group {
        FastBuildItem(ui::Place place, std::string_view name, std::function<void()> press)
            : Group(place, name), button(*this, "button", std::move(press)) {}

        ui::Button button;
        ui::Motion place{*this, "place"};
        ui::Panel priceBox{*this, "priceBox"};
        ui::Label priceText{priceBox, "priceText"};
    };

    /// Null while no village that can be built is loaded.
    const BuildPrice* Prices() const;
    Step NextStep(int index) const;
    void ShowStep(ShopItem& item, const Step& step, const BuildingArt& art) const;
    void ShowStep(FastBuildItem& item, const Step& step, const BuildingArt& art) const;
    void UpdateFastButton(int buildNumber);
    void ShowPriceBoxes(bool shown);
    void Build(int index, const Step& step);
    void Refuse(int64_t price);
    void ReportFunnel() const;
    engine::Task<> StarEffectUp(int index, Building built);

    std::vector<BuildPrice> bPriceList;
    int architectValue = 0;

    ui::Button villageShopButton;
    ui::Label upGradCounterObject{villageShopButton, "upGradCounterObject"};
    ui::List<FastBuildItem> fastBuildItems;
    ui::Button fastBuildCloser;

    ui::Dialog villageShopPanel{*this, "villageShopPanel", "village/Shop"};
    ui::Label villageNumberTextS{villageShopPanel, "villageNumberTextS"};
    ui::Bar buildCountSlider{villageShopPanel, "buildCountSlider"};
    ui::Panel sumPriceBox{villageShopPanel, "sumPriceBox"};
    ui::Label sumPriceText{sumPriceBox, "sumPriceText"};
    ui::List<ShopItem> items{villageShopPanel, "items"};
};

}  // namespace game
