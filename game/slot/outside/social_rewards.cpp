/*
 * Pays coins and elixir for a visit to the social page or for an invitation, and strikes used
 * gifts from the save. A visit spans two calls: InstagramReward notes the time and opens the page,
 * and OnFocus measures the absence when the player returns. Both rewards are paid through
 * ProccesReward.
 */
#include "game/slot/outside/social_rewards.h"

#include "game/core/device_info.h"
#include "game/core/settings.h"
#include "game/core/texts.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/outside/links.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/rewards.h"

namespace game {
namespace {

constexpr int64_t visitCoins = 100'000;
constexpr int64_t visitElixir = 50;
constexpr auto shortestVisit = 2.34s;
constexpr int64_t inviteCoins = 1'000'000;
constexpr int64_t inviteElixir = 75;
constexpr int afterTheEvents = 900;

}  // namespace

// Rebuilds the list entry by entry: "7-2*9-1*" without "7" gives "9-1*". Every entry with that id
// goes, and pieces without a "-" are left out, such as the empty one after the last "*". An id
// that is not found gives nullopt, which differs from an empty list left after the last entry
// went.
std::optional<std::string> WithoutDonation(std::string_view donateData, std::string_view id) {
    std::string kept;
    bool dropped = false;
    for (const std::string& entry : Split(donateData, "*")) {
        const std::vector<std::string> parts = Split(entry, "-");
        if (parts.size() < 2) continue;
        if (parts[0] == id) {
            dropped = true;
        } else {
            kept += fmt::format("{}-{}*", parts[0], parts[1]);
        }
    }
    return dropped ? std::optional(kept) : std::nullopt;
}

SocialRewards::SocialRewards(slotManager& hub)
    : Manager(hub, "SocialRewards"),
      instagramIcon(*this, "instagramIcon", "slot/menu/SocialPageIcon", Get<MainPages>().eventIcons, afterTheEvents) {
    iconButton.onClick = [this] { Get<MainPages>().OpenIcon(instagramPanel); };
    instagramPanel.onShown = [this] { instagramIcon.Hide(); };
    coinText.Set(AmountStr(visitCoins, UnitWords::Short));
    elixirText.Set(AmountStr(visitElixir, UnitWords::Short));
}

void SocialRewards::InviteRewardGet() {
    ProccesReward(inviteCoins, inviteElixir, "Invite");
}

void SocialRewards::SetDonateData(std::string_view id) {
    const std::optional<std::string> rest = WithoutDonation(Save().DonateData, id);
    if (!rest) return;
    Log(" remove  {}  from donate data list", id);
    Save().DonateData = *rest;
    // Reached only when an entry was struck, so an unknown id leaves the badge alone.
    Get<MenuNotificationManager>().GiftsNotifyReduce();
}

void SocialRewards::OnStart() {
    instagramIcon.SetShown(Save().VillageNumber > 0);
}

void SocialRewards::OnFocus(bool focused) {
    if (!focused || !instaTime) return;
    // Takes the start time out before the length is checked, so one press is judged once. A return
    // after 2 seconds pays nothing and the button must be pressed again; after 3 seconds it pays.
    const TimeSpan away = slManager.game.Device().UtcTime() - *std::exchange(instaTime, std::nullopt);
    if (away <= shortestVisit) return;
    // From here on Offered() is false for the rest of the scene.
    visited = true;
    instagramPanel.Hide();
    ProccesReward(visitCoins, visitElixir, "Insta");
}

void SocialRewards::InstagramReward() {
    // The time is noted before the link opens, since opening it can take the focus away.
    instaTime = slManager.game.Device().UtcTime();
    Get<Links>().OpenUrls(slManager.game.Settings().pages.social);
}

void SocialRewards::ProccesReward(int64_t coins, int64_t elixir, std::string_view source) {
    const std::vector<Reward> rewards{{RewardKind::Coin, coins}, {RewardKind::Elixir, elixir}};
    // The reward is credited before it is presented, so the payment does not depend on the
    // display.
    Get<Rewards>().Grant(rewards);
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", elixir, "Gift", source);
    Analytics().ResourceEvent(ResourceFlow::Source, "Coin", coins, "Gift", source);
    Get<Rewards>().Present(rewards);
}

}  // namespace game
