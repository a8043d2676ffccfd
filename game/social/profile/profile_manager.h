#pragma once

#include "game/hooks/profile_cards.h"
#include "game/social/profile/medal_manager.h"
#include "game/village/map/village_viewer_manager.h"

namespace game {

struct UserSortableData;

/// The card with a player's public profile, which opens above whatever list the player was tapped in.
class ProfileManager : public Manager, public hooks::ProfileCards {
public:
    explicit ProfileManager(slotManager& hub) : Manager(hub, "ProfileManager") {}

    void LoadUserData(std::string userId) override;
    /// Writes to the player on the card. It gets a button once there is a way to read and word such messages.
    void PrivateMessageSendSupabase();

private:
    engine::Task<> ReadUser();
    void DisableProfileData();
    void SetAllText(const UserSortableData& user);
    std::string LastSeenText(std::string_view lastOpenGame) const;
    void SetTeam(const GlobalData& globalData);

    void CopyId();
    void VillageDataSet();
    void OpenTeamInfo();
    void InquiryUser();
    void OpenReport();
    void ReportCall();

    std::string userIdStr;
    std::string teamId;
    VisitedVillage village;
    engine::TaskHandle reading;

    ui::Dialog panel{*this, "panel", "social/profile/ProfileCard"};
    ui::Panel loadingPanel{panel, "loadingPanel"};
    ui::Label errorMessage{panel, "errorMessage"};
    ui::Picture avatar{panel, "avatar"};
    ui::Picture frame{panel, "frame"};
    ui::Label vipText{panel, "vipText"};
    ui::Label nameText{panel, "nameText"};
    ui::Label lastSeenText{panel, "lastSeenText"};
    ui::Label idText{panel, "idText"};
    ui::Button copyIdButton{panel, "copyIdButton", [this] { CopyId(); }};
    ui::List<MedalItemManager> medalItemListProfile{panel, "medalItemListProfile"};

    /// What only a player who was found has.
    ui::Panel details{panel, "details"};
    ui::Label villageNumberText{details, "villageNumberText"};
    ui::Label coinText{details, "coinText"};
    ui::Label starText{details, "starText"};
    ui::Label teamNameText{details, "teamNameText"};
    ui::Picture teamLogo{details, "teamLogo"};
    ui::Button teamButton{details, "teamButton", [this] { OpenTeamInfo(); }};
    ui::Button villageButton{details, "villageButton", [this] { VillageDataSet(); }};
    ui::Button inquiryButton{details, "inquiryButton", [this] { InquiryUser(); }};
    ui::Button reportButton{details, "reportButton", [this] { OpenReport(); }};

    ui::Dialog reportPanel{*this, "reportPanel", "social/profile/Report"};
    ui::Panel reportError{reportPanel, "reportError"};
    ui::Input reportInput{reportPanel, "reportInput"};
    ui::Button reportSendButton{reportPanel, "reportSendButton", [this] { ReportCall(); }};
};

}  // namespace game
