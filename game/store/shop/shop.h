#pragma once

#include "game/store/shop/pack_tile.h"

namespace game {

/// Where the shop's list stands when it opens.
enum class ShopSection { Top, Coins, Chests, Charge };

/// The shop's screen: its coin, elixir and pet packs, and docks for what others sell there.
class Shop : public Manager {
public:
    explicit Shop(slotManager& hub);

    /// Opens the shop, or tells a player who is still in the opening spins to come back later.
    void ShopOpen(ShopSection section = ShopSection::Top);
    /// The tag of what is said to a player who may not open the shop yet; empty for one who may.
    std::string_view Refusal() const;
    /// Opens it for anyone.
    void Show(ShopSection section = ShopSection::Top);

    void OnStart() override { Refresh(); }

    ui::Dialog shopPanel{*this, "shopPanel", "store/Shop"};
    // From the top down. What docks here is 508 wide, and begins with a ShopHeader if it wants a title.
    ui::Dock meterDock{shopPanel, "meterDock"};
    /// The daily gift and offers. The day offers have the order 50.
    ui::Dock offerDock{shopPanel, "offerDock"};
    ui::Dock chestDock{shopPanel, "chestDock"};
    ui::Dock chargeDock{shopPanel, "chargeDock"};

private:
    void Refresh();
    void Fill(ui::List<PackTile>& tiles, int firstIndex, int64_t Product::*good);
    void ShowElixir();
    void CountOpening();

    ui::Label elixirText{shopPanel, "elixirText"};
    ui::Label storText{shopPanel, "storText"};
    ui::Label couponHeaderValue{*this, "couponHeaderValue"};
    ui::List<PackTile> elixirPacks{shopPanel, "elixirPacks"};
    ui::List<PackTile> coinPacks{shopPanel, "coinPacks"};
    ui::Panel foodPanel{shopPanel, "foodPanel"};
    ui::List<PackTile> petPacks{foodPanel, "petPacks"};

    ui::Screen couponIcon;
    ui::Button couponButton{couponIcon, "couponButton"};
};

}  // namespace game
