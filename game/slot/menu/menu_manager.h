#pragma once

#include <deque>

#include "game/slot/panels/help_panel.h"

namespace game {

/// The main menu and its button. It has an entry for each destination that the scene offers.
class MenuManager : public Manager {
public:
    explicit MenuManager(slotManager& hub);

    /// Opens the menu, if the pages are free.
    void MenuActive();
    void OnAwake() override;

private:
    /// A tile of the menu. Its badge is at its own path and ".notify".
    struct Entry : ui::Button {
        Entry(ui::Place place, std::string_view name, hooks::Destination destination)
            : Button(place, name), destination(destination) {}

        hooks::Destination destination;
        ui::Label notify{{*this, Path()}, "notify"};
    };

    /// The tag of the reason why the player may not go there yet; empty when they may.
    std::string_view Obstacle(hooks::Destination destination) const;
    void Choose(hooks::Destination destination);
    void LeaveFor(ui::Panel& panel);
    void Fill();
    void ShowBadges();
    /// In the first village, a locked bar stands where the weekly event's will be.
    void ShowChallengeLock();
    void ChallengeHelp();

    ui::Screen menuIcon;
    ui::Button menuButton{menuIcon, "menuButton", [this] { MenuActive(); }};
    ui::Label notifyText{menuIcon, "notifyText"};

    ui::Screen challengeLock;
    ui::Button challengeButton{challengeLock, "challengeButton", [this] { ChallengeHelp(); }};
    HelpPanel challengeHelpNotif{*this, "challengeHelpNotif", "icon/ticket", "unlockEventTitle", "challengeHelp"};

    ui::Dialog menuPanel{*this, "menuPanel", "slot/menu/Menu"};
    ui::Picture avatar{menuPanel, "avatar"};
    ui::Picture frame{menuPanel, "frame"};
    ui::Label userName{menuPanel, "userName"};
    ui::Button settings{menuPanel, "settings"};
    ui::Button quit{menuPanel, "quit"};
    ui::Button socialBox{menuPanel, "socialBox"};
    std::deque<Entry> entries;
};

}  // namespace game
