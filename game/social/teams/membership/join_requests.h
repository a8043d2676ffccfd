#pragma once

#include "game/core/backend/outbox.h"
#include "game/social/teams/team_views.h"

namespace game {

/// The applications that wait for the creator or an admin.
class JoinRequests : public Manager {
public:
    explicit JoinRequests(slotManager& hub);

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
    struct Verdict {
        std::string_view verb;
        std::string_view done;
        std::string_view tag;
    };

    /// The team hears of an answer that the server has taken, whenever it comes.
    void Announce(const Outbox::Letter& letter, const Outbox::Answer& answer, const Verdict& verdict);
    void Answered(const PartyJoinRequestData& request, std::string_view verdictTag);

    std::vector<PartyJoinRequestData> requestDataList;
    Outbox::Subscription accepts;
    Outbox::Subscription rejects;

    ui::Dialog requestPanel{*this, "requestPanel", "social/teams/Applicants"};
    ui::List<PartyRequestItem> requestItemList{requestPanel, "requestItemList"};
};

}  // namespace game
