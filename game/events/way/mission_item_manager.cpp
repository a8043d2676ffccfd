/*
 * Fills one mission's row from the mission's steps and the player's saved level and score for that
 * slot. A finished mission takes a separate path, because it has no next step to read.
 */
#include "game/events/way/mission_item_manager.h"

namespace game {
namespace {

using hooks::Destination;

/// By slot.
constexpr MissionLook MissionLooks[MissionCount] = {
    {"wayMissionSpin", "icon/elixir", Destination::SlotMachine},
    {"wayMissionPurchase", "icon/shop", Destination::Shop},
    {"wayMissionDeal", "events/rocket", Destination::Deal},
    {"wayMissionPetAction", "pet/lion", Destination::SlotMachine},
    {"wayMissionPet", "icon/xp", Destination::Pets},
    {"wayMissionLevel", "icon/crown", Destination::PlayerLevel},
    {"wayMissionDuel", "duel/swords", Destination::Duel},
    {"wayMissionChest", "chest/golden", Destination::Shop},
    {"wayMissionToken", "icon/token", Destination::TokenWheel},
    {"wayMissionSideLeague", "icon/trophy", Destination::SideLeague},
    {"wayMissionMarathon", "icon/clock", Destination::Marathon},
};

}  // namespace

const MissionLook& LookOf(MissionType type) {
    // A type without a slot gets the first look, so the reference is valid for any input.
    return MissionLooks[SlotOf(type).value_or(0)];
}

void MissionItemManager::SetItem(const Manager& owner, const Mission& mission, int slot) {
    using MireUtility::DigitNumber;
    const MissionLook& kind = LookOf(mission.missionType);
    icon.Set(std::string(kind.picture));
    titleText.Set(owner.Text(kind.titleTag));
    missionIndexText.Set(std::to_string(slot + 1));

    // The number of steps passed, which is also the index of the step now open. With 3 steps, 0 to
    // 2 are in progress and 3 is complete.
    const int missionLevel = owner.Save().missionGiftList.at(slot);
    const bool complete = missionLevel >= mission.Size();
    SetState(complete ? "complete" : "");
    goButton.SetShown(!complete);
    if (complete) {
        // Shows the last step's reward, or 0 for a mission without steps, where back() must not be
        // called.
        rewardCountText.Set(DigitNumber(mission.rewardCount.empty() ? 0 : mission.rewardCount.back()));
        sliderBar.Set(1.0);
        sliderBar.SetText(owner.Text("missionComp1"));
        // Needed: at() below would throw for a level equal to the number of steps.
        return;
    }
    const int64_t missionScore = owner.Save().missionScoreList.at(slot);
    const int64_t checkPoint = mission.checkPoint.at(missionLevel);
    rewardCountText.Set(DigitNumber(mission.rewardCount.at(missionLevel)));
    sliderBar.Set(missionScore, checkPoint);
    sliderBar.SetText(DigitNumber(missionScore) + "/" + DigitNumber(checkPoint));
}

}  // namespace game
