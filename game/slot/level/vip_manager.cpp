/*
 * Keeps the table of levels and their frames, and shows the player's own level on a badge and in a
 * pop-up. The level itself lives in the save record; Rise changes it, and Refresh then updates the
 * badge and calls the listeners. The table starts from the packaged copy, and AwakeProcess
 * replaces it, together with the frames, when the bundle arrives.
 */
#include "game/slot/level/vip_manager.h"

#include "engine/files.h"
#include "game/slot/account/profile.h"
#include "game/slot/avatars.h"
#include "game/slot/bundle_manager.h"
#include "game/slot/level/vip_upgrade.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {

void LevelCard::Set(const VipManager& levels, int level) {
    SetLevel(level);
    avatar.Set(AvatarListManager::Picture(levels.Save().AvatarIndex));
    SetFrame(levels, level);
    SetHeart(levels, level);
    SetFriendsCap(levels, level);
    SetItemsShown(true);
}

void LevelCard::SetLevel(int level) {
    vipText.Set(std::to_string(level));
}

void LevelCard::SetFriendsCap(const VipManager& levels, int level) {
    friendsCapText.Set(std::to_string(levels.Row(level).friendCap));
}

void LevelCard::SetHeart(const VipManager& levels, int level) {
    heartText.Set(fmt::format("×{}", levels.Row(level).heartType));
}

void LevelCard::SetFrame(const VipManager& levels, int level) {
    frame.Set(levels.FrameOf(level));
}

void LevelCard::SetItemsShown(bool shown) {
    // The avatar is left out because it belongs to the player and stays the same across a rise.
    for (ui::Widget* item : std::initializer_list<ui::Widget*>{&vipText, &frame, &heartText, &friendsCapText})
        item->SetShown(shown);
}

VipManager::VipManager(slotManager& hub)
    : Manager(hub, "VipManager"), badge(*this, "badge", "slot/level/LevelBadge", Get<MainPages>().secondBar, 0) {
    // The day cycle may need the table before the bundle has come, so the package carries a copy.
    levels = ReadLevelTable(engine::ReadFile(runtime.folders.package / "files/player_levels.txt").value_or(""));
    Get<BundleManager>().AddReceiver(
        [this](const TextAssetBundleManager& assets) { AwakeProcess(assets.vipDataAsset, assets.frameList); });

    levelButton.onClick = [this] {
        if (Get<MainPages>().Free()) SetCaps(0);
    };
    vipPopUpPanel.onShown = [this] {
        // The cards are filled when the dialog appears, not when it is queued, so they show the
        // level of that moment.
        before.Set(*this, Level() - 1);
        reached.Set(*this, Level());
        // A row holds what the rise from it gives: on reaching level 5, the stars come from row 4.
        starTextP.Set(MireUtility::DigitNumber(Row(Level() - 1).stars));
        PlaySound("level_up");
    };
    badge.Show();
}

const PlayerLevel& VipManager::Row(int level) const {
    // The clamp needs at least one row, which ReadLevelTable ensures by throwing on an empty
    // table.
    return levels[static_cast<size_t>(std::clamp(level, 0, TopLevel()))];
}

int64_t VipManager::StarsBelow(int level) const {
    int64_t stars = 0;
    // Level 3 adds rows 0, 1 and 2. The top row is never counted, as no rise leads on from it.
    for (int below = 0; below < std::min(level, TopLevel()); ++below) Increase(stars, Row(below).stars);
    return stars;
}

std::string VipManager::FrameOf(int level) const {
    // Clamping by the table's top level fits the frames too, because AwakeProcess gives both the
    // same length.
    return frameList.empty() ? std::string() : frameList[static_cast<size_t>(std::clamp(level, 0, TopLevel()))];
}

bool VipManager::Rise() {
    if (AtTop()) return false;
    ++Save().UserVipType;
    Refresh();
    return true;
}

void VipManager::PopUpVip() {
    Refresh();
    Get<Profile>().SAdd();
    Get<ActivePanelManager>().AddPanel(vipPopUpPanel);
}

void VipManager::Refresh() {
    avatar.Set(AvatarListManager::Picture(Save().AvatarIndex));
    frameAvatar.Set(FrameOf(Level()));
    accountVipText.Set(std::to_string(Level()));
    for (const auto& listener : listeners) runtime.stage.Call(listener);
}

void VipManager::SetCaps(int type) {
    // This branch comes before the checks below, so a mere refresh of the texts shows no message
    // and leaves the automatic spin running.
    if (type != 0) return Get<VipUpgrade>().SetupTexts();
    if (Save().VillageNumber == 0) return MessageSet(Text("taskGoDes25"));
    Log("Call Open Upgrade Panel ,  current Vip : {}", Level());
    if (AtTop()) return MessageSet(Text("vipEndMessage1"));
    Get<SpinTurn>().StopAutoSpin();
    Get<VipUpgrade>().Open();
}

void VipManager::AwakeProcess(std::string_view table, std::vector<std::string> frames) {
    // Everything is parsed and checked in locals first, so an exception leaves the earlier table
    // and frames in place.
    auto rows = ReadLevelTable(table);
    if (frames.empty() || frames.size() > rows.size()) throw std::invalid_argument("the frames do not fit the levels");
    // Rows without a frame are dropped: 40 rows with 35 frames make 34 the top level.
    rows.resize(frames.size());
    levels = std::move(rows);
    frameList = std::move(frames);
    // The top level and the frames may differ now, so the badge and the listeners must be brought
    // up to date.
    Refresh();
}

}  // namespace game
