#pragma once

#include "game/social/teams/team_views.h"

namespace game {

/// The applications that wait for the creator or an admin.
class JoinRequests : public Manager {
public:
    explicit JoinRequests(slotManager& hub) : Manager(hub, "JoinRequests") {}

    void GetRequest();

private:
    struct PartyRequestItem : TeamPlayerRow {
        using TeamPlayerRow::TeamPlayerRow;
        ui::Label scoreText{*this, "scoreText"};
        ui::Button acceptButton{*this, "acceptButton"};
        ui::Button rejectButton{*this, "rejectButton"};
    };

    engine::Task<> Load();
    void Redraw();
    engine::Task<> AcceptJoinRequest(PartyJoinRequestData request);
    engine::Task<> RejectJoinRequest(PartyJoinRequestData request);
    void Answered(const PartyJoinRequestData& request, std::string_view verdictTag);

    std::vector<PartyJoinRequestData> requestDataList;

    ui::Dialog requestPanel{*this, "requestPanel", "social/teams/Applicants"};
    ui::List<PartyRequestItem> requestItemList{requestPanel, "requestItemList"};
};

}  // namespace game
