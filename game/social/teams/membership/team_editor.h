#pragma once

#include "game/slot/manager.h"
#include "game/social/teams/party_server.h"

namespace game {

/// The form on which a team is founded or edited, and its logo picker. The price in elixir leaves with the request,
/// and comes back if the server refuses it.
class TeamEditor : public Manager {
public:
    explicit TeamEditor(slotManager& hub);

    void OpenCreatePanel();
    void EditPanelOpen() { Start(GetMyTeamDta()); }

private:
    struct BadgeIconManager : ui::Group {
        using Group::Group;
        ui::Button badgeButton{*this, "badgeButton"};
    };

    engine::Task<> GetMyTeamDta();
    void ShowForm(const PartyData& party, std::string_view titleTag, int price);
    void SelectAvatar(int index);
    void SetVipNeed(int level);
    /// None, after telling the player why, when the form is unfit or the price is too high for them.
    std::optional<TeamDraft> ReadForm(int price, int64_t teamRubies) const;
    engine::Task<> CreateParty();
    engine::Task<> EditPartyInfo();
    void Founded(const Outbox::Letter& letter, const Outbox::Answer& answer);
    void Edited(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// Takes the price of a founding or an edit as its letter is posted, or as another save's is taken in from the
    /// ledger.
    void Charge(const Outbox::Letter& letter);

    int logoIndexInput = 0;
    int vipLevelRequired = 0;
    Outbox::Subscription foundings;
    Outbox::Subscription edits;

    ui::Dialog panel{*this, "panel", "social/teams/Editor"};
    ui::Label title{panel, "title"};
    ui::Input inputTeamName{panel, "inputTeamName"};
    ui::Input inputTeamDescription{panel, "inputTeamDescription"};
    ui::Button logoButton{panel, "logoButton", [this] { logoSelectPanel.Show(); }};
    ui::Label vipLevelRequiredInput{panel, "vipLevelRequiredInput"};
    ui::Button vipNeedAdd{panel, "vipNeedAdd", [this] { SetVipNeed(SaturatingAdd(vipLevelRequired, 1)); }};
    ui::Button vipNeedReduce{panel, "vipNeedReduce", [this] { SetVipNeed(vipLevelRequired - 1); }};
    ui::Button submitButton{panel, "submitButton"};

    ui::Dialog logoSelectPanel{*this, "logoSelectPanel", "social/teams/Logos"};
    ui::List<BadgeIconManager> logos{logoSelectPanel, "logos"};
};

}  // namespace game
