/*
 * Prepares and clears the page that attacks and raids share. Each strike first passes through
 * StartProcess, which makes sure that there is art to show, and is then played by its own manager,
 * which lays out the target and pans over through the methods here. Art is loaded ahead whenever
 * the player's own village has loaded. Arriving at any page but this one takes down the village
 * and all that was laid over it.
 */
#include "game/village/strikes/other_village_manager.h"

#include "game/slot/avatars.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/strikes/attack_manager.h"
#include "game/village/strikes/raid_manager.h"
#include "game/village/strikes/strike_rules.h"
#include "game/village/targets/target_village_manager.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

constexpr size_t lookCount = 3;

}  // namespace

OtherVillageManager::OtherVillageManager(slotManager& hub)
    : Manager(hub, "OtherVillageManager"),
      page(*this, "page", "village/OtherVillage", Get<MainPages>().otherVillagePage, VillageOrder) {
    Get<villageManager>().OnLoaded([this] { SetVillageMain(); });
    Get<MainPages>().OnArrival([this](Page arrived) {
        if (arrived != Page::OtherVillage) DisableProcess();
    });
}

engine::Task<StrikeResult> OtherVillageManager::AttackProcess(int bet) {
    co_await StartProcess(bet);
    co_return co_await Get<AttackManager>().Play(bet);
}

engine::Task<StrikeResult> OtherVillageManager::RaidProcess(int bet) {
    co_await StartProcess(bet);
    co_return co_await Get<RaidManager>().Play(bet);
}

void OtherVillageManager::Overlay(ui::Screen& screen) {
    // The list holds plain pointers, so a screen must live until DisableProcess has hidden it.
    overlays.push_back(&screen);
    screen.Show();
}

void OtherVillageManager::SetupVillage(const TargetVillage& target) {
    const auto wanted = static_cast<size_t>(LookIndex(target.villageNumber, Save().VillageNumber));
    // A look that hasn't been loaded yet is replaced by the last at hand: with two looks, a wanted
    // index of 2 becomes 1. The subtraction needs a list that isn't empty, which StartProcess
    // provides before a strike plays.
    view.SetArt(villageList.at(std::min(wanted, villageList.size() - 1)), target.Built());
    villageAvatar.Set(AvatarListManager::Picture(target.avatarIndex));
    villageName.Set(target.userName);
}

engine::Task<> OtherVillageManager::ActiveOtherVillage() {
    co_await engine::RealTime(0.85s);
    PlaySound("whoosh");
    co_await Get<MainPages>().Pan(Page::OtherVillage, 0.72s);
    header.Show();
}

engine::Task<> OtherVillageManager::ShowPetReward(PetKind pet, int64_t bonus, engine::Duration length) {
    petRewardIcon.Set(PetPicture(pet));
    petRewardText.Set("+" + MireUtility::DigitNumber(bonus));
    PlaySound("reward");
    // The panel stays up as long as this local lives, so it goes when the task ends.
    const auto shown = petRewardPanel.Hold();
    co_await engine::RealTime(length);
}

void OtherVillageManager::SetVillageMain() {
    // A load still running would append its village to the new list, so it is stopped before the
    // list is replaced.
    loading.Cancel();
    villageList = {*Get<villageManager>().view.Art()};
    loading = Start(LoadLooks());
}

engine::Task<> OtherVillageManager::LoadLooks() {
    // Not in the frame that shows the village, which has enough to do; nothing strikes before the next.
    co_await engine::NextFrame();
    while (villageList.size() < lookCount) {
        // Continues from the last look in the list, so a list that holds village 4 gets 5 and then
        // 6. After a failure the looks loaded so far are kept, and the next strike tries again
        // from there.
        std::optional<VillageArt> look = co_await LoadVillageArt(slManager.game, villageList.back().number + 1);
        if (!look) {
            Log("Failed to load Village Bundle Other");
            Analytics().DesignEvent("FailedOtherVillageBundleLoad");
            co_return;
        }
        villageList.push_back(std::move(*look));
    }
}

engine::Task<> OtherVillageManager::StartProcess(int bet) {
    // A strike never waits for a download: it makes do with the looks at hand, or with one that ships with the game.
    if (villageList.empty()) {
        std::optional<VillageArt> shipped = co_await LoadVillageArt(slManager.game, 0);
        // The player's own village may have arrived during the wait, and then it stays first in
        // the list. The shipped art must load if it is needed, as value() throws without it.
        if (villageList.empty()) villageList.push_back(std::move(shipped).value());
    }
    if (!loading.Running()) loading = Start(LoadLooks());

    modeText.Set(Get<TargetVillageManager>().BetLabel(bet));
    modeText.SetShown(bet > 1);
    page.Show();
}

void OtherVillageManager::DisableProcess() {
    // The list is emptied before the screens are hidden, so each is hidden once per strike, and a
    // later arrival finds nothing left to do.
    for (ui::Screen* screen : std::exchange(overlays, {})) screen->Hide();
    header.Hide();
    page.Hide();
}

}  // namespace game
