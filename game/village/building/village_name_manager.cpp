/*
 * Runs the dialog that names the village, as one awaited step of the new player's tour. Ask()
 * fills in a random suggestion, spins through the faces and waits until the dialog closes.
 * Confirming a valid name, or closing the dialog while none is saved, leads to SetupName(), which
 * saves name and face before it tells the other managers and the server.
 */
#include "game/village/building/village_name_manager.h"

#include "game/core/backend/supabase_manager.h"
#include "game/core/texts.h"
#include "game/slot/account/profile.h"
#include "game/slot/account/renaming.h"
#include "game/slot/level/vip_manager.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

constexpr int shortestName = 4;
constexpr int longestName = 20;
constexpr int avatarsInSpin = 25;

}  // namespace

VillageNameManager::VillageNameManager(slotManager& hub) : Manager(hub, "VillageNameManager") {
    // A face that the player picks stops the spin.
    avatars.onStep = [this] { spinning.Cancel(); };
}

engine::Task<> VillageNameManager::Ask() {
    avatars.Show(Random().Range(0, avatarsInSpin));
    const std::string suggestion = fmt::format("{} {}", Text("user1"), Random().Range(6565, 90'898'009));
    nameInputError.Hide();
    nameInput.Set(suggestion);
    spinning = Start(StartAvatars());
    villageNamePanel.Show();
    co_await villageNamePanel.Closed();
    // An empty saved name means that nothing was confirmed. SetupName() saves before it hides the
    // dialog, so a confirmed name is not overwritten here.
    if (Save().VillageName.empty()) Start(SetupName(suggestion));
}

engine::Task<> VillageNameManager::StartAvatars() {
    // 25 steps of 0.05 s make a spin of about 1.25 s.
    for (int step = 0; step < avatarsInSpin; ++step) {
        avatars.Show(avatars.Index() + 1);
        co_await engine::RealTime(0.05s);
    }
}

void VillageNameManager::SetVillageData() {
    const std::string name = WithoutSeparators(nameInput.Text());
    const int length = Utf16Length(name);
    Log("Set Name : {} , len: {}", name, length);
    const bool fits = length >= shortestName && length <= longestName;
    nameInputError.Set(Text(fits ? "changeNameDes4" : "villageNamingError"));
    nameInputError.SetShown(!fits || !Get<Renaming>().IsDecent(name));
    if (!nameInputError.Shown()) Start(SetupName(name));
}

engine::Task<> VillageNameManager::SetupName(std::string name) {
    // The spin must stop before the index is read, or it could move on from the face being saved.
    spinning.Cancel();
    Save().VillageName = name;
    Save().AvatarIndex = avatars.Index();
    villageNamePanel.Hide();
    Get<villageManager>().ShowOwner();
    Get<VipManager>().Refresh();
    Get<Profile>().PropertySet();
    Analytics().DesignEvent("TutorialNew_SetVillageName");
    Analytics().Funnel("funnel_07_SetName");
    co_await slManager.game.Supabase().SetName(name);
}

}  // namespace game
