/*
 * Fills the profile card for one player at a time. LoadUserData empties the card, then starts
 * ReadUser, which fetches the player's row and hands it to SetAllText or shows that nobody was
 * found. SetAllText also stores the village and team id, which the card's buttons use later.
 * Numbers from the row that serve as an index or a level pass through Ordinal first.
 */
#include "game/social/profile/profile_manager.h"

#include "engine/ports/device.h"
#include "game/core/backend/backend_client.h"
#include "game/core/rows/save_rows.h"
#include "game/core/texts.h"
#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"
#include "game/social/messages/push_event_manager.h"
#include "game/social/profile/inquiry_panel_manager.h"
#include "game/social/profile/last_seen.h"
#include "game/social/teams/membership/party_info_panel.h"

namespace game {
namespace {

/// Other players write their own rows, so a number in one may be anything.
int Ordinal(int64_t number) {
    // Clamping comes before the cast, so a huge number cannot wrap in the int: -5 becomes 0 and
    // 5,000,000,000 becomes 999,999.
    constexpr int64_t highest = 999'999;
    return static_cast<int>(std::clamp<int64_t>(number, 0, highest));
}

/// Bare plots, unless the text has its two lines.
Buildings ReadBuildData(std::string_view buildData) {
    const std::vector<std::string> lines = Split(buildData, "\n");
    return lines.size() == 2 ? ParseBuildings(lines[0], lines[1]) : Buildings{};
}

/// A broken profile costs the card its team and medals, and no more.
UserSortableData ReadRow(Json row, const Logger& log) {
    try {
        return row.As<UserSortableData>();
    } catch (const JsonError& error) {
        log("Global Data Error : {}", error.what());
        // The row is a copy, so clearing the field here changes nothing for the caller. If the
        // second read throws as well, ReadUser catches it and reports a failed load.
        row.Set("global_data", std::nullopt);
        return row.As<UserSortableData>();
    }
}

}  // namespace

void ProfileManager::LoadUserData(std::string userId) {
    Log("Profile asked by {} for {}", Client().UserId(), userId);
    // A late answer about the last player must not land on this one's card.
    reading.Cancel();
    // Emptied before the request starts, so the last player's data is not seen under the new id
    // while the answer is on its way.
    DisableProfileData();
    userIdStr = std::move(userId);
    idText.Set(userIdStr);
    panel.BringToFront();
    reading = Start(ReadUser());
}

engine::Task<> ProfileManager::ReadUser() {
    // Held in a local, so the cover lasts across the await and ends with the task, on failure too.
    const auto cover = loadingPanel.Hold();
    try {
        TableRequest request(Client(), UserSortableData::Table);
        request.AddFilter("userid", "eq", userIdStr);
        const std::vector<Json> rows = (co_await request.Select()).Items();
        // An unknown player is told on the card itself, whereas a failed request gives a passing
        // message. In both cases details stays hidden, as DisableProfileData left it.
        if (rows.empty()) {
            errorMessage.Set(Text("notProfileDes1"));
            errorMessage.Show();
        } else {
            SetAllText(ReadRow(rows.front(), Logger(runtime)));
        }
    } catch (const std::exception& error) {
        Log("Get Member Error : {}", error.what());
        MessageSet(Text("afterTryDes2"));
    }
}

void ProfileManager::DisableProfileData() {
    avatar.Set("kit/avatar");
    frame.Set(Get<VipManager>().FrameOf(0));
    vipText.Set("0");
    nameText.Set("");
    lastSeenText.Set("");
    errorMessage.Hide();
    details.Hide();
    // The empty braces give zero for all counters, so the shelf keeps its length and shows the
    // medals as they stand at zero.
    Get<MedalManager>().SetUpData(medalItemListProfile, {});
}

void ProfileManager::SetAllText(const UserSortableData& user) {
    // Kept beyond this call for the village button and for the sender data of private messages.
    village = {Ordinal(user.Village), user.Username, Ordinal(user.AvatarIndex), ReadBuildData(user.BuildData)};
    avatar.Set(AvatarListManager::Picture(village.avatarIndex));
    frame.Set(Get<VipManager>().FrameOf(Ordinal(user.Vip)));
    vipText.Set(std::to_string(Ordinal(user.Vip)));
    nameText.Set(user.Username.empty() ? Text("boardNameless") : user.Username);
    lastSeenText.Set(LastSeenText(user.OnlineTime));
    // Village numbers count from 0 in the row and from 1 on the card.
    villageNumberText.Set(std::to_string(village.villageNumber + 1));
    coinText.Set(AmountStr(user.Coin));
    starText.Set(MireUtility::DigitNumber(user.Star));
    SetTeam(user.GlobalData);
    Get<MedalManager>().SetUpData(medalItemListProfile, MedalValuesOf(user.GlobalData));
    // Shown last, once the fields inside it are filled.
    details.Show();
}

std::string ProfileManager::LastSeenText(std::string_view lastOpenGame) const {
    // The save belongs to the player who is looking, not to the one on the card. Without the
    // purchase the time is not worked out at all.
    if (Save().GoldenPurchase != 1) return Text("lastSeen2");
    // A time that can't be parsed becomes the earliest date, so the absence exceeds ten days and
    // gets the "lastSeen4" text.
    const LastSeen seen = LastSeenAfter(Now() - DateTime::TryParse(lastOpenGame).value_or(DateTime::Min()));
    return seen.lead + Text(seen.tag);
}

void ProfileManager::SetTeam(const GlobalData& globalData) {
    // An empty id means no team, whatever name or logo the row holds: the logo is hidden and the
    // button, which would open the team by this id, is disabled.
    teamId = globalData.teamId;
    teamNameText.Set(teamId.empty() ? Text("profileNoTeam") : globalData.teamName);
    teamLogo.Set(TeamLogoPicture(globalData.teamLogo));
    teamLogo.SetShown(!teamId.empty());
    teamButton.SetEnabled(!teamId.empty());
}

void ProfileManager::CopyId() {
    runtime.ports.device->CopyToClipboard(userIdStr);
    MessageSet(Text("copyDes1"));
}

void ProfileManager::VillageDataSet() {
    Get<VillageViewerManager>().ViewVillage(village);
}

void ProfileManager::OpenTeamInfo() {
    Get<PartyInfoPanel>().GetInfoOtherParty(teamId);
}

void ProfileManager::InquiryUser() {
    Get<InquiryPanelManager>().Open(userIdStr);
}

void ProfileManager::PrivateMessageSendSupabase() {
    // Avatar 4 with VIP level 2 gives "4-2". The label already holds the clamped level.
    const std::string userData = fmt::format("{}-{}", village.avatarIndex, vipText.Text());
    Start(Get<PushEventManager>().SendUserMessage(userIdStr, nameText.Text(), userData));
}

void ProfileManager::OpenReport() {
    // The dialog is reused, so text and error from an earlier report are cleared before it opens.
    reportInput.Set("");
    reportError.Hide();
    reportPanel.Show();
}

void ProfileManager::ReportCall() {
    constexpr int shortestReport = 3;
    reportError.SetShown(Utf16Length(reportInput.Text()) < shortestReport);
    // The backend takes no reports yet.
    if (!reportError.Shown()) reportPanel.Hide();
}

}  // namespace game
