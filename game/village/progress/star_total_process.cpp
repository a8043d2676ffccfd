/*
 * Adds up the stars from villages, events, pets and VIP levels, fills the breakdown with the parts
 * and saves the sum as CurrentStar. OnStart first shows the total saved earlier and recounts after
 * a delay; opening the breakdown recounts too. The total labels are drawn from the save by
 * ShowTotal, which waits while a HoldShown scope is open.
 */
#include "game/village/progress/star_total_process.h"

#include "game/hooks/event_stars.h"
#include "game/slot/account/profile.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/buildings.h"
#include "game/village/pets/pet_manager.h"

namespace game {
namespace {

constexpr int topBarOrder = 10;
/// By then the tables of pets and levels have come.
constexpr auto firstCountDelay = 7s;

}  // namespace

StarTotalProcess::StarTotalProcess(slotManager& hub)
    : Manager(hub, "StarTotalProcess"),
      starPill(*this, "starPill", "village/StarPill", Get<MainPages>().topBar, topBarOrder) {
    starPill.Show();
}

void StarTotalProcess::StarProcess() {
    int64_t totalStar = 0;
    // One number goes to both the label and the sum, so the parts shown always belong to the total
    // counted.
    const auto add = [&](ui::Label& text, int64_t stars) {
        text.Set(MireUtility::DigitNumber(stars));
        Increase(totalStar, stars);
    };
    add(starTextVillage, VillageStars());
    add(starTextEvent, EventStars());
    add(starTextOtter, Get<PetManager>().Stars(PetKind::Otter));
    add(starTextLion, Get<PetManager>().Stars(PetKind::Lion));
    add(starTextCow, Get<PetManager>().Stars(PetKind::Cow));
    add(starTextVip, Get<VipManager>().StarsBelow(Save().UserVipType));
    // CurrentStar's own type sets the limit, so a larger total is held at that limit instead of
    // wrapping.
    const auto stars = Saturate<decltype(MainSaveData::CurrentStar)>(totalStar);
    // Others see the total in the public profile: a recount that changes it publishes the profile again.
    if (std::exchange(Save().CurrentStar, stars) != stars) Get<Profile>().PropertySet();
    ShowTotal();
}

void StarTotalProcess::OnStart() {
    ShowTotal();
    After(firstCountDelay, [this] { StarProcess(); });
}

int64_t StarTotalProcess::VillageStars() const {
    const Buildings buildings = BuildingsOf(Save());
    // Finished villages count in full, the current one by its building levels, less one star per
    // damaged building. If FullTotalLevel were 25, village 3 with 12 levels and 2 damaged would
    // give 75 + 12 - 2 = 85. The product is widened to 64 bits before multiplying.
    return int64_t{Save().VillageNumber} * FullTotalLevel + TotalLevelProcess(buildings) - DamagedCount(buildings);
}

int64_t StarTotalProcess::EventStars() const {
    const auto* event = Find<hooks::EventStars>();
    if (!event) return 0;
    const std::vector<int64_t> worth = event->StarsByPlace();
    int64_t stars = 0;
    // Pairs each place's worth with the player's count for it: 50 and 20 with counts 1 and 3 give
    // 110. A place that only one list has adds nothing.
    for (size_t place = 0; place < std::min(worth.size(), Save().topListEvent.size()); ++place) {
        Increase(stars, SaturatingMultiply(worth[place], Save().topListEvent[place]));
    }
    return stars;
}

void StarTotalProcess::ShowTotal() {
    // The save already holds the new total; the last HoldShown scope to end calls this again and
    // reveals it.
    if (holders > 0) return;
    for (ui::Label* text : {&starText, &starTotalText}) {
        text->Set(MireUtility::DigitNumber(Save().CurrentStar), Save().CurrentStar);
    }
}

void StarTotalProcess::OpenBreakdown() {
    if (Get<MainPages>().OpenIcon(starPanel)) StarProcess();
}

}  // namespace game
