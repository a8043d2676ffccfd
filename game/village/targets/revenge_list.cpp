/*
 * Keeps the list of villages open to revenge and lets the player pick one of them in place of the
 * drawn target. The list exists only as text in the save: each change reads all of it, edits the
 * ids and writes it back. RevengePanelLoad builds the rows anew from that text, and a click on one
 * passes its target to onChosen.
 */
#include "game/village/targets/revenge_list.h"

#include "game/slot/avatars.h"
#include "game/village/targets/target_village_manager.h"

namespace game {
namespace {

constexpr int firstRevengeVillage = 4;
constexpr int firstFriendsVillage = 9;
constexpr int mostRows = 19;
/// An empty list begins with this village, so that there is always someone to take revenge on.
constexpr int standingEnemy = 1;

}  // namespace

void RevengeList::OnStart() {
    if (ReadRevengeIds(Save().RevengeData).empty()) CheckRevengeItem(standingEnemy);
}

void RevengeList::CheckRevengeItem(int index) {
    std::vector<int> ids = ReadRevengeIds(Save().RevengeData);
    if (std::ranges::find(ids, index) == ids.end()) ids.push_back(index);
    Save().RevengeData = WriteRevengeIds(ids);
}

void RevengeList::Remove(int index) {
    std::vector<int> ids = ReadRevengeIds(Save().RevengeData);
    std::erase(ids, index);
    Save().RevengeData = WriteRevengeIds(ids);
}

void RevengeList::RevengePanelLoad(const Target& drawn) {
    if (Save().VillageNumber < firstRevengeVillage) {
        popBox.text.Set(Text("attackDes11"));
        return popBox.Show();
    }
    Fill(revengeRandom, drawn);
    revengeItems.Clear();
    const auto& villages = Get<TargetVillageManager>().userDataOffline();
    for (const int id : ReadRevengeIds(Save().RevengeData)) {
        // Ids past the end of the generated list are skipped, as the saved text is not checked
        // against its size. Negative ones cannot occur, because the text is split at its dashes.
        if (id >= std::ssize(villages) || revengeItems.Size() == mostRows) continue;
        Fill(revengeItems.Add(), {.village = villages[static_cast<size_t>(id)], .revengeIndex = id});
    }
    revengePanel.Show();
}

void RevengeList::FriendPanelLoad() {
    if (Save().VillageNumber >= firstFriendsVillage) return friendsAttackPanel.Show();
    popBox.text.Set(Text("attackDes12"));
    popBox.Show();
}

void RevengeList::Fill(RevengeItem& item, const Target& target) {
    item.avatar.Set(AvatarListManager::Picture(target.village.avatarIndex));
    item.villageName.Set(target.village.userName);
    // The target is captured by value: the one passed in may be a temporary, as it is for the
    // listed rows, and is gone when the player clicks.
    item.revengeButton.onClick = [this, target] {
        revengePanel.Hide();
        if (onChosen) onChosen(target);
    };
}

}  // namespace game
