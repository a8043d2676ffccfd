/*
 * Fills the community panel with configured links, asks the player to rate the game, and opens or
 * shares store pages. The stored channel number decides which page is used, through StoreWebPage
 * and RatingPage. RateCount in the save is shared by the rating request and its reward: once it is
 * set, the request stays hidden and the reward is not given again.
 */
#include "game/social/outreach/social_managers.h"

#include "engine/ports/device.h"
#include "game/core/config/social_config.h"
#include "game/core/settings.h"
#include "game/slot/outside/links.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/reward_manager.h"
#include "game/social/outreach/invitations.h"
#include "game/social/outreach/sponsor_user_manager.h"
#include "game/startup/store_channel.h"

namespace game {
namespace {

constexpr int linkCount = 3;
constexpr int rateVillage = 6;
constexpr int64_t rateElixir = 50;
constexpr int64_t rateCoins = 250'000;

}  // namespace

SocialManagers::SocialManagers(slotManager& hub) : Manager(hub, "SocialManagers") {
    mailButton.onClick = [this] { Get<Links>().OpenMail(); };
    sponsorButton.onClick = [this] { Get<SponsorUserManager>().Open({}); };
    coinText.Set(AmountStr(rateCoins, UnitWords::Short));
    elixirText.Set(AmountStr(rateElixir, UnitWords::Short));
}

void SocialManagers::OnStart() {
    FillLinks();
    // The request waits for village 6 and for a CurrentSpineCount of at least 2.
    if (Save().VillageNumber < rateVillage || Save().CurrentSpineCount <= 1) return;
    // RateCount is read when the callback runs, not when it is queued, so a rating made in between
    // keeps the request hidden.
    Get<ActivePanelManager>().AddPanel([this] { ratePanel.SetShown(Save().RateCount == 0); });
}

void SocialManagers::FillLinks() {
    const SocialConfig config = SocialConfig::Read(Prefs());
    const std::pair<std::string, std::string> links[] = {
        {config.title1, config.link1}, {config.title2, config.link2}, {config.title3, config.link3}};
    static_assert(std::size(links) == linkCount);
    for (const auto& [titleTag, socialLink] : links) {
        const std::string title = Text(titleTag);
        SocialItem& item = socialItemList.Add();
        item.button.SetText(title);
        // The link is captured by copy, because the array it comes from ends with this method
        // while the button lives on.
        item.button.onClick = [this, socialLink] { Get<Links>().OpenUrls(socialLink); };
        // A title that resolves to empty text hides its item, so a link can be switched off by its
        // title.
        item.SetShown(!title.empty());
    }
}

void SocialManagers::RateGame() {
    ratePanel.Hide();
    const bool android = runtime.ports.device->Facts().operatingSystem.starts_with("Android");
    Get<Links>().OpenUrls(RatingPage(slManager.game.Settings(), Store(), android));
    // The exchange marks the game as rated before the reward is given. Later calls still open the
    // page, but find 1 and give nothing.
    if (std::exchange(Save().RateCount, 1) == 0) Get<RewardManager>().GetReward(rateElixir, rateCoins);
    Analytics().DesignEvent("rateGame");
}

void SocialManagers::UpdateVersion() const {
    const Settings& settings = slManager.game.Settings();
    // The Google Play channel is sent to the general links page, and other channels to their own
    // store page.
    const bool linkPage = Store() == StoreNumber(MarketType::GooglePlay);
    Get<Links>().OpenUrls(linkPage ? settings.pages.links : StoreWebPage(settings, Store()));
}

void SocialManagers::ShareGame() const {
    const std::string link = StoreWebPage(slManager.game.Settings(), Store());
    Get<Links>().ShareGame(Localize().Format("inviteShareGeneral", Save().referralCode, link));
}

}  // namespace game
