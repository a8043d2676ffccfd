#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/countdown.h"

namespace game {

/// Asking the team for a material or a card that the player has none of.
class TeamRequests : public Manager {
public:
    explicit TeamRequests(slotManager& hub);

    /// Starts the cool-downs, once the server's time is known.
    void CheckButtonTimers();

private:
    /// What tells the two kinds of request apart.
    struct Profile {
        std::string_view chatType;
        std::string MainSaveData::*allowedFrom;
        int MainSaveData::*total;
        TimeSpan coolDown;
        std::string_view labelTag;
    };

    /// One kind of request: a button that counts its cool-down.
    struct Control : ui::Button {
        Control(TeamRequests& owner, std::string_view name, Profile profile);

        const Profile profile;
        Countdown timer;
        /// Each kind can be asked for once in a run of the game.
        bool sent = false;
    };

    /// Its button's state is "selected" for the chosen material.
    struct MaterialChoice : ui::Group {
        using Group::Group;
        ui::Button pickButton{*this, "pickButton"};
    };

    /// Gives whether a request may be made now.
    bool CheckButtonTimer(Control& control);
    /// The same, telling the player if not.
    bool RequireReady(Control& control);
    void ButtonClickItemRequest();
    void ButtonClickCardRequest();
    void SetItemForRequest(std::optional<int> material);
    void RequestSend();
    engine::Task<> SendRequest(Control* control, int number);
    /// A refused request gives back its cool-down, its count and its turn of the run.
    void Answered(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// Counts a request and starts its cool-down, as its letter is posted, or as another save's is taken in from the
    /// ledger.
    void Charge(const Outbox::Letter& letter);
    Control& ControlOf(const Outbox::Letter& letter);

    std::optional<int> itemType;

    Control itemButton;
    Control cardButton;
    ui::Dialog itemRequestPanel{*this, "itemRequestPanel", "social/teams/MaterialRequest"};
    ui::List<MaterialChoice> materials{itemRequestPanel, "materials"};
    ui::Button requestButton{itemRequestPanel, "requestButton", [this] { RequestSend(); }};
    Outbox::Subscription answers;
};

}  // namespace game
