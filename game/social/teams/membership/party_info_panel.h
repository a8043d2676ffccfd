/*
 * Declares the panel for a single team, which is opened for the player's own team, for another
 * one, or for choosing who gets a gift. The three ways lead to GetInfoParty, and the team and gift
 * sender that it stores are what Refresh later reads again. The private methods draw from those
 * two fields and from the save, so they have meaning after a team has been read.
 */
#pragma once

#include "game/social/teams/team_views.h"

namespace game {

/// Any team with its members, and the buttons that the player's role there allows.
class PartyInfoPanel : public Manager {
public:
    using GiftSender = std::function<void(const PartyMemberData& receiver)>;

    explicit PartyInfoPanel(slotManager& hub);

    void GetInfoMyParty() { GetInfoOtherParty(Save().partyId); }
    // The empty gift sender also ends an earlier gift mode, so the managing buttons can come back.
    void GetInfoOtherParty(std::string partyId) { Start(GetInfoParty(std::move(partyId), {})); }
    /// With a `giftSender`, each team mate's row has a gift button.
    engine::Task<> GetInfoParty(std::string partyId, GiftSender giftSender);
    /// Reads the team that is shown again.
    engine::Task<> Refresh() { return GetInfoParty(party.Id, sendGift); }
    void Hide() { panel.Hide(); }

private:
    /// Its state is "own" for the player's row.
    struct PartyMemberItem : TeamPlayerRow {
        using TeamPlayerRow::TeamPlayerRow;
        ui::Label rankText{*this, "rankText"};
        ui::Label scoreText{*this, "scoreText"};
        ui::Label rubyText{*this, "rubyText"};
        ui::Label roleText{*this, "roleText"};
        ui::Button buttonChangeRole{*this, "buttonChangeRole"};
        ui::Button buttonKick{*this, "buttonKick"};
        ui::Button giftButton{*this, "giftButton"};
    };

    // Compared with the save at each call, so the result changes as soon as the player's team
    // does, even while the same team stays on show.
    bool IsOwnTeam() const { return party.Id == Save().partyId; }
    void Fill(std::vector<PartyMemberData> members);
    void ShowRubyProgress();
    void SetupMemberList(std::vector<PartyMemberData> members);
    void SetupButtons(PartyMemberItem& row, const PartyMemberData& member);
    void KickUser(const PartyMemberData& member);
    void Confirm(std::string question, std::function<void()> action);

    // Replaced after a successful read; a failed one hides the panel and leaves the former team
    // here.
    PartyData party;
    // Doubles as the mode: while it is set, team mates' rows offer gifts, and kicking, role
    // changes, leaving and deleting are hidden.
    GiftSender sendGift;

    // The widgets below take `panel` or `rubySliderBox` as their parent, and members are built in
    // the order of declaration, so a parent must stand above its children.
    ui::Dialog panel{*this, "panel", "social/teams/Info"};
    TeamHeader header{panel, "header"};
    ui::Panel rubySliderBox{panel, "rubySliderBox"};
    ui::Bar rubySlider{rubySliderBox, "rubySlider"};
    ui::Label rubyLevelNext{rubySliderBox, "rubyLevelNext"};
    ui::List<PartyMemberItem> memberList{panel, "memberList"};
    ui::Button buttonJoin{panel, "buttonJoin"};
    ui::Button buttonLeave{panel, "buttonLeave"};
    ui::Button buttonDelete{panel, "buttonDelete"};

    ui::Dialog confirmPanel{*this, "confirmPanel", "social/teams/Confirm"};
    ui::Label questionText{confirmPanel, "questionText"};
    ui::Button yesButton{confirmPanel, "yesButton"};
    ui::Button noButton{confirmPanel, "noButton", [this] { confirmPanel.Hide(); }};
};

}  // namespace game
