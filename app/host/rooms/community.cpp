/*
 * Adds the managers for gift codes, friends, outreach and messages to the hub. Five of them also
 * answer for destinations or a feature start; the callbacks filled in here run later, when the
 * hook is called.
 */
#include "app/host/rooms.h"
#include "game/social/codes/gift_code_manager.h"
#include "game/social/codes/gift_item_manager.h"
#include "game/social/friends/friend_manager.h"
#include "game/social/friends/friendship_manager.h"
#include "game/social/messages/push_event_manager.h"
#include "game/social/messages/support_message_manager.h"
#include "game/social/outreach/share_game_manager.h"
#include "game/social/outreach/social_managers.h"
#include "game/social/outreach/sponsor_user_manager.h"

namespace app {

using namespace game;

void AddCommunity(const Assembly& assembly) {
    // The names bind by position, so they must keep the order of Assembly's fields.
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<GiftItemManager>();
    auto& codes = hub.Add<GiftCodeManager>();
    destinations.Fill(Destination::GiftCode, [&] { codes.giftCodePanel.Show(); });

    hub.Add<FriendshipManager>();
    auto& friends = hub.Add<FriendManager>();
    destinations.Fill(Destination::Friends, [&] { friends.SetupFriendItems(); });

    hub.Add<SponsorUserManager>();
    // One manager serves two destinations: SocialLinks shows its panel, and Rate calls RateGame.
    auto& social = hub.Add<SocialManagers>();
    destinations.Fill(Destination::SocialLinks, [&] { social.socialPanel.Show(); });
    destinations.Fill(Destination::Rate, [&] { social.RateGame(); });
    auto& referrals = hub.Add<ShareGameManager>();
    destinations.Fill(Destination::Invite, [&] { referrals.Open(); });

    auto& support = hub.Add<SupportMessageManager>();
    destinations.Fill(Destination::Support, [&] { support.panel.Show(); });
    auto& messages = hub.Add<PushEventManager>();
    // The task is created inside the callback, so the subscription begins when the feature starts
    // and not while the scene is put together.
    starts.Fill(Feature::UserMessages, [&] { messages.Start(messages.InitializeAndSubscribeToMessages()); });
}

}  // namespace app
