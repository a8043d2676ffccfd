#pragma once

#include "game/slot/manager.h"

namespace game {

/// A text as it may stand in a link: UTF-8 bytes as percent escapes, and a blank as "%20".
std::string MyEscapeURL(std::string_view text);

/// The addresses that the Cafe Bazaar app answers to.
namespace CafeIntent {
/// An app's page, on which it is also rated.
std::string OpenAPP(std::string_view packageName);
/// A maker's list of apps.
std::string OpenDeveloperWeb(std::string_view developerName);
}  // namespace CafeIntent

/// Leads out of the game: to web and store pages, and to the mail program.
class Links : public Manager {
public:
    explicit Links(slotManager& hub) : Manager(hub, "Links") {}

    /// An empty link opens nothing.
    void OpenUrls(std::string_view link) const;
    /// Begins a mail to support, which already says who the player is.
    void OpenMail() const;
    /// Hands an invitation to the share sheet.
    void ShareGame(std::string_view invitation) const;
};

}  // namespace game
