/*
 * Adds the chat, medal and profile members to the hub, with a start for the medals and a
 * destination for private messages.
 */
#include "app/host/rooms.h"
#include "game/social/profile/birth_day_manager.h"
#include "game/social/profile/inquiry_panel_manager.h"
#include "game/social/profile/profile_manager.h"
#include "game/social/words/chat_manager.h"
#include "game/social/words/private_chat_manager.h"

namespace app {

using namespace game;

void AddProfiles(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    // Provide registers the chat manager under the hook type, so code that filters words can ask
    // for WordFilter without knowing chatManager.
    scene.Provide<hooks::WordFilter>(hub.Add<chatManager>());
    auto& inbox = hub.Add<PrivateChatManager>();
    destinations.Fill(Destination::PrivateMessages, [&] { inbox.GetMessages(); });

    auto& medals = hub.Add<MedalManager>();
    starts.Fill(Feature::Medals, [&] { medals.StartProcess(); });
    scene.Provide<hooks::ProfileCards>(hub.Add<ProfileManager>());
    hub.Add<InquiryPanelManager>();
    hub.Add<BirthDayManager>();
}

}  // namespace app
