/*
 * Slides one container that carries all the pages. A swipe or a page button goes through
 * MoveALlPanel to Move and Pan; Pan shows the target, moves the container, settles it with RestOn
 * and then tells the arrival listeners. dragPhase names the page at rest or, during a pan, the one
 * being approached, while moverState marks the pan itself and makes MoveALlPanel refuse another.
 */
#include "game/slot/panels/main_pages.h"

#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/help_manager.h"

namespace game {
namespace {

constexpr float pageWidth = 540;
constexpr float pageHeight = 960;
// 960 / 10 = 96, so a drag has to cover more than 96 units to count as a swipe.
constexpr float swipeLentgh = pageHeight / 10;
constexpr auto swipeCooldown = 0.75s;

struct Offset {
    float x, y;
};

/// Where the container stands to show each page.
Offset OffsetOf(Page page) {
    // The entries follow the order of Page, and at() throws for a value past them.
    constexpr std::array<Offset, 4> posVector{{{0, -pageHeight}, {0, 0}, {0, pageHeight}, {-pageWidth, 0}}};
    return posVector.at(static_cast<size_t>(page));
}

}  // namespace

MainPages::MainPages(slotManager& hub) : Manager(hub, "MainPages") {
    screen.Show();
}

bool MainPages::Free() const {
    return holders == 0 && !moverState && dragPhase != Page::OtherVillage && !runtime.stage.TopModal();
}

bool MainPages::OpenIcon(ui::Panel& panel) {
    if (!Free()) return false;
    Get<SpinTurn>().StopAutoSpin();
    PlaySound("open");
    panel.Show();
    return true;
}

void MainPages::MoveALlPanel(Page page) {
    if (!moverState && page != dragPhase) Start(Move(page));
}

engine::Task<> MainPages::Pan(Page page, engine::Duration length) {
    // Pan can be called directly, without the check in MoveALlPanel, so it waits here for a
    // running move to end.
    co_await engine::Until([this] { return !moverState; });
    {
        // Raised for this block alone, so that the flag is down again when the listeners run and
        // one of them may start the next move.
        const auto moving = engine::Raise(moverState);
        // A pan from the village to the wheel passes the slot machine.
        slotPanel.Show();
        PanelOf(page).Show();
        dragPhase = page;
        // A finger that is still down has to press anew before it can swipe again.
        firstPressPos.reset();
        co_await allPanel.MoveTo(OffsetOf(page).x, OffsetOf(page).y, length);
    }
    RestOn(page);
    for (const auto& listener : listeners) listener(page);
}

void MainPages::OnAwake() {
    RestOn(Save().CurrentSpineCount == 0 ? Page::Village : Page::Slot);
    OnArrival([this](Page) { dailySpinIcon.SetShown(Save().VillageNumber > 0); });
    // RestOn tells no listeners, so the icon's first state is set here.
    dailySpinIcon.SetShown(Save().VillageNumber > 0);
}

void MainPages::OnPointer(engine::Pointer pointer) {
    if (pointer.phase == engine::Pointer::Phase::Down && Free()) firstPressPos = pointer;
    if (pointer.phase == engine::Pointer::Phase::Up) firstPressPos.reset();
    if (pointer.phase != engine::Pointer::Phase::Move || !firstPressPos) return;

    const float up = firstPressPos->y - pointer.y;
    // The drag must also be more vertical than horizontal: 120 up with 130 sideways is long
    // enough, yet ignored.
    if (std::abs(up) <= swipeLentgh || std::abs(up) <= std::abs(pointer.x - firstPressPos->x)) return;
    firstPressPos = pointer;
    // The page follows the finger, so a swipe upward brings the page below.
    Swipe(up > 0 ? -1 : 1);
}

ui::Panel& MainPages::PanelOf(Page page) {
    const std::array panels{&villagePanel, &slotPanel, &dailyGiftPanel, &otherVillagePanel};
    return *panels.at(static_cast<size_t>(page));
}

engine::Task<> MainPages::Move(Page page) {
    PlaySound("swipe");
    Get<SpinTurn>().StopAutoSpin();
    co_await Pan(page, 0.65s);
}

void MainPages::MoveIfFree(Page page) {
    if (Free()) MoveALlPanel(page);
}

void MainPages::DailyPageActive() {
    if (Save().VillageNumber < dailyWheelVillage) {
        OpenIcon(Get<HelpManager>().dailyPopUp);
    } else {
        MoveIfFree(Page::DailyWheel);
    }
}

void MainPages::Swipe(int pagesUp) {
    const bool locked = runtime.clock.Now() < swipeLockedUntil;
    if (locked || !Free() || Save().CurrentStar == 0 || Get<SpinTurn>().ButtonHeld()) return;
    // From the slot page (1) a step of -1 gives 0, the village; another would give -1 and is
    // dropped. From the wheel (2) a step of 1 gives 3, OtherVillage, which a swipe must not reach.
    const int target = static_cast<int>(dragPhase) + pagesUp;
    if (target < static_cast<int>(Page::Village) || target > static_cast<int>(Page::DailyWheel)) return;

    swipeLockedUntil = runtime.clock.Now() + engine::Duration(swipeCooldown);
    if (Save().CurrentSpineCount > 1) Get<HelpManager>().HelpDeActive();
    MoveALlPanel(static_cast<Page>(target));
}

void MainPages::RestOn(Page page) {
    dragPhase = page;
    allPanel.SetPosition(OffsetOf(page).x, OffsetOf(page).y);
    for (const Page other : {Page::Village, Page::Slot, Page::DailyWheel, Page::OtherVillage}) {
        PanelOf(other).SetShown(other == page);
    }
    hud.SetShown(page != Page::OtherVillage);
}

}  // namespace game
