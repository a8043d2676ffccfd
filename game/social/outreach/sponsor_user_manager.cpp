#include "game/social/outreach/sponsor_user_manager.h"

#include "game/core/texts.h"
#include "game/hooks/profile_cards.h"
#include "game/slot/outside/links.h"

namespace game {

void SponsorUserManager::Open(Sponsor shown) {
    sponsor = std::move(shown);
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

void SponsorUserManager::ProfileLoader() const {
    Get<hooks::ProfileCards>().LoadUserData(sponsor.userId);
}

}  // namespace game
