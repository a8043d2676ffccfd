#pragma once

#include "game/slot/manager.h"

namespace game {

/// The three pages of the main scene from the bottom up, and beside them the other player's village.
enum class Page { Village, Slot, DailyWheel, OtherVillage };

/// The main scene's screen: its sliding pages, the docks in which features show themselves, and the swipe.
class MainPages : public Manager {
public:
    static constexpr int dailyWheelVillage = 3;

    explicit MainPages(slotManager& hub);

    Page Current() const { return dragPhase; }
    /// Whether the player may swipe, open the menu or tap an icon: no dialog is open, no page moves, no turn runs,
    /// and nobody holds the pages. It is worked out and never set, so nothing can leave it stuck.
    bool Free() const;
    /// Keeps the pages, and with them the panel queue, busy for the rest of the scope.
    auto Hold() {
        ++holders;
        return engine::ScopeExit([this] { --holders; });
    }
    /// Keeps pop-ups off the pages for the rest of the scope, while the player watches something happen there, such
    /// as a building going up; the player may still tap.
    auto Watch() {
        ++watched;
        return engine::ScopeExit([this] { --watched; });
    }
    /// Whether a pop-up that dims the pages or lies across them may come: the pages are free and nobody watches them.
    bool Quiet() const { return !Watched() && Free(); }
    bool Watched() const { return watched > 0; }
    /// Shows a panel and stops auto-spin, if the pages are free. What an icon's button does.
    bool OpenIcon(ui::Panel& panel);

    /// Slides to one of the three pages, unless a move is under way.
    void MoveALlPanel(Page page);
    /// Slides to any page, and leaves auto-spin as it is.
    engine::Task<> Pan(Page page, engine::Duration length);
    /// Runs whenever the pages have come to rest.
    void OnArrival(std::function<void(Page)> listener) { listeners.push_back(std::move(listener)); }

    void OnAwake() override;
    void OnPointer(engine::Pointer pointer) override;

    ui::Screen screen{*this, "screen", "slot/MainScene", ui::Layer::Scene};
    ui::Panel villagePanel{screen, "villagePanel"};
    ui::Panel slotPanel{screen, "slotPanel"};
    ui::Panel dailyGiftPanel{screen, "dailyGiftPanel"};
    ui::Panel otherVillagePanel{screen, "otherVillagePanel"};
    /// The bar of wallets, which lies over the three pages.
    ui::Panel hud{screen, "hud"};

    // Whole pages, 540 by 960.
    ui::Dock villagePage{villagePanel, "villagePage"};
    ui::Dock dailyWheelPage{dailyGiftPanel, "dailyWheelPage"};
    ui::Dock otherVillagePage{otherVillagePanel, "otherVillagePage"};
    /// The top line, after the coins: stars (104 by 40), shields (140 by 40) and the menu's button (52 by 52).
    ui::Dock topBar{hud, "topBar"};
    /// The second line, 56 high: the player's level and the smaller wallets.
    ui::Dock secondBar{hud, "secondBar"};
    /// Scrolling columns of SideIcon beside the machine: leagues at the start, offers and events at the end.
    ui::Dock leagueIcons{slotPanel, "leagueIcons"};
    ui::Dock eventIcons{slotPanel, "eventIcons"};
    /// Above the machine, 360 wide and up to 120 high in all: the weekly event's bar, a running duel.
    ui::Dock eventBar{slotPanel, "eventBar"};
    /// The bottom corners beside the spin button: the pet (140 by 170), and two by two SideIcon (cards, team).
    ui::Dock petSpot{slotPanel, "petSpot"};
    ui::Dock cornerIcons{slotPanel, "cornerIcons"};

private:
    ui::Panel& PanelOf(Page page);
    engine::Task<> Move(Page page);
    void MoveIfFree(Page page);
    void DailyPageActive();
    void Swipe(int pagesUp);
    void RestOn(Page page);

    Page dragPhase = Page::Slot;
    int holders = 0;
    int watched = 0;
    bool moverState = false;
    engine::Duration swipeLockedUntil;
    std::optional<engine::Pointer> firstPressPos;
    std::vector<std::function<void(Page)>> listeners;

    ui::Motion allPanel{screen, "allPanel"};
    ui::Button toVillageButton{slotPanel, "toVillageButton", [this] { MoveIfFree(Page::Village); }};
    ui::Button dailySpinIcon{slotPanel, "dailySpinIcon", [this] { DailyPageActive(); }};
    ui::Button fromVillageButton{villagePanel, "fromVillageButton", [this] { MoveIfFree(Page::Slot); }};
    ui::Button fromWheelButton{dailyGiftPanel, "fromWheelButton", [this] { MoveIfFree(Page::Slot); }};
};

}  // namespace game
