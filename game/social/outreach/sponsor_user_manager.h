#pragma once

#include "game/slot/manager.h"

namespace game {

/// A player who supports the game, and the names of their own pages.
struct Sponsor {
    std::string userId;
    std::string name;
    std::string idInsta;
    std::string idTel;
};

/// A sponsor's panel, with links to their pages. The backend names no sponsors yet, so the seat is vacant.
class SponsorUserManager : public Manager {
public:
    explicit SponsorUserManager(slotManager& hub) : Manager(hub, "SponsorUserManager") {}

    void Open(Sponsor shown);

private:
    void OpenInsta() const { OpenPage("https://www.instagram.com/", sponsor.idInsta, "sponsorNoInsta"); }
    void OpenTel() const { OpenPage("https://t.me/", sponsor.idTel, "sponsorNoTel"); }
    void OpenPage(const std::string& site, std::string_view pageName, std::string_view missingTag) const;
    void ProfileLoader() const;
    void OpenForm(std::string_view titleTag);
    void SetupUserPage();

    Sponsor sponsor;

    ui::Dialog panel{*this, "panel", "social/outreach/Sponsor"};
    ui::Label nameText{panel, "nameText"};
    ui::Button profileButton{panel, "profileButton", [this] { ProfileLoader(); }};
    ui::Button instaButton{panel, "instaButton", [this] { OpenInsta(); }};
    ui::Button telButton{panel, "telButton", [this] { OpenTel(); }};
    ui::Button instaPanelButton{panel, "instaPanelButton", [this] { OpenForm("sponsorInsta"); }};
    ui::Button telPanelButton{panel, "telPanelButton", [this] { OpenForm("sponsorTel"); }};

    /// Takes the name of either page.
    ui::Dialog formPanel{*this, "formPanel", "social/outreach/SponsorPage"};
    ui::Label title{formPanel, "title"};
    ui::Input pageInput{formPanel, "pageInput"};
    ui::Button submitButton{formPanel, "submitButton", [this] { SetupUserPage(); }};
};

}  // namespace game
