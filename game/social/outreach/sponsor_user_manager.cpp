/*
 * Shows one sponsor's panel, opens the sponsor's pages, and checks a page name typed into the
 * form. Open must come first, as the buttons act on the sponsor it stores.
 */
#include "game/social/outreach/sponsor_user_manager.h"

#include "game/core/texts.h"
#include "game/hooks/profile_cards.h"
#include "game/slot/outside/links.h"

namespace game {

void SponsorUserManager::Open(Sponsor shown) {
    sponsor = std::move(shown);
    // An empty id marks a vacant seat, for which the profile button is disabled as well.
    nameText.Set(sponsor.userId.empty() ? Text("sponsorVacant") : sponsor.name);
    profileButton.SetEnabled(!sponsor.userId.empty());
    panel.Show();
}

void SponsorUserManager::OpenPage(const std::string& site, std::string_view pageName,
                                  std::string_view missingTag) const {
    constexpr int shortestName = 3;
    if (Utf16Length(pageName) < shortestName) return MessageSet(Text(missingTag));
    Get<Links>().OpenUrls(site + MyEscapeURL(pageName));
}

void SponsorUserManager::OpenForm(std::string_view titleTag) {
    title.Set(Text(titleTag));
    // Both kinds of page use this one form, so text left from the last use is cleared.
    pageInput.Set("");
    formPanel.Show();
}

// The backend has no place for the name yet.
void SponsorUserManager::SetupUserPage() {
    constexpr int shortestName = 4;
    const bool fits = Utf16Length(TrimEnd(pageInput.Text())) >= shortestName;
    // A name that is too short leaves the form open for correction.
    if (fits) formPanel.Hide();
    MessageSet(Text(fits ? "sponsorIdSet" : "sponsorIdInvalid"));
}

void SponsorUserManager::ProfileLoader() const {
    Get<hooks::ProfileCards>().LoadUserData(sponsor.userId);
}

}  // namespace game
