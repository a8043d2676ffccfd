/*
 * Builds the main menu once and refreshes it from the save whenever it is shown. Each table entry
 * becomes a tile whose click goes through Choose, which asks Obstacle for a reason against the
 * trip and either shows that reason or closes the menu and travels. Fill asks Obstacle too, so a
 * tile looks locked by the same rule that refuses its click. Badges and the challenge lock are
 * updated apart from this, through callbacks set in the constructor.
 */
#include "game/slot/menu/menu_manager.h"

#include "game/hooks/destinations.h"
#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/menu/settings_panel.h"
#include "game/slot/outside/social_rewards.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {
namespace {

using hooks::Destination;

constexpr int buttonOrder = 30;
constexpr int dailyWheelVillage = 4;

// Every row gets a tile, even for a destination that the scene lacks; Fill hides those.
constexpr std::pair<std::string_view, Destination> menuEntries[] = {
    {"account", Destination::Account},
    {"slotMachine", Destination::SlotMachine},
    {"village", Destination::Village},
    {"villageShop", Destination::VillageShop},
    {"map", Destination::Map},
    {"shop", Destination::Shop},
    {"cardCollection", Destination::CardAlbum},
    {"dailyWheel", Destination::DailyWheel},
    {"video", Destination::Video},
    {"villageNews", Destination::VillageNews},
    {"leaderBoard", Destination::LeaderBoard},
    {"allLeagues", Destination::AllLeagues},
    {"deal", Destination::Deal},
    {"team", Destination::Team},
    {"gifts", Destination::TeamGifts},
    {"friends", Destination::Friends},
    {"invite", Destination::Invite},
    {"privateMessages", Destination::PrivateMessages},
    {"serverMessages", Destination::ServerMessages},
    {"giftCode", Destination::GiftCode},
    {"support", Destination::Support},
    {"socialLinks", Destination::SocialLinks},
    {"rate", Destination::Rate},
};

void ShowCount(ui::Label& badge, int count) {
    badge.Set(std::to_string(count));
    badge.SetShown(count > 0);
}

}  // namespace

MenuManager::MenuManager(slotManager& hub)
    : Manager(hub, "MenuManager"),
      menuIcon(*this, "menuIcon", "slot/menu/MenuIcon", Get<MainPages>().topBar, buttonOrder),
      challengeLock(*this, "challengeLock", "slot/menu/ChallengeLock", Get<MainPages>().eventBar, 0) {
    for (const auto& [name, destination] : menuEntries) {
        Entry& entry = entries.emplace_back(menuPanel, name, destination);
        // The capture by reference holds because a deque does not move its elements when more are
        // added at the end.
        entry.onClick = [this, &entry] { Choose(entry.destination); };
    }
    settings.onClick = [this] { LeaveFor(Get<SettingsPanel>().panel); };
    quit.onClick = [this] { LeaveFor(Get<ActivePanelManager>().quitPanel); };
    socialBox.onClick = [this] { LeaveFor(Get<SocialRewards>().instagramPanel); };
    menuPanel.onShown = [this] { Fill(); };
    Get<MenuNotificationManager>().onUpdate = [this] { ShowBadges(); };
    Get<MainPages>().OnArrival([this](Page) { ShowChallengeLock(); });
    menuIcon.Show();
}

// Gives both a first state without waiting for an update or an arrival.
void MenuManager::OnAwake() {
    ShowBadges();
    ShowChallengeLock();
}

void MenuManager::MenuActive() {
    if (Save().CurrentSpineCount == 0) return MessageSet(Text("menuNeedsSpin"));
    Get<MainPages>().OpenIcon(menuPanel);
}

// The cases here are decided from the save and the preferences; the rest are left to Destinations.
// At village 3 the daily wheel returns its tag, and at village 4 it is open.
std::string_view MenuManager::Obstacle(Destination destination) const {
    switch (destination) {
        case Destination::CardAlbum: return Save().VillageNumber > 0 ? "" : "cardCol1";
        case Destination::DailyWheel: return Save().VillageNumber >= dailyWheelVillage ? "" : "dailyWheelDes1";
        case Destination::Invite: return Prefs().GetInt("pSetEmail") == 1 ? "" : "loginError1";
        default: return Get<hooks::Destinations>().RefusalOf(destination);
    }
}

void MenuManager::Choose(Destination destination) {
    // Asked again at the click rather than read from the tile, since the state set by Fill may
    // have aged. A refusal leaves the menu open.
    if (const std::string_view reason = Obstacle(destination); !reason.empty()) return MessageSet(Text(reason));
    // The pages have to be free for whatever opens next.
    menuPanel.Hide();
    GoTo(destination);
}

// Serves the buttons outside the table, which meet no Obstacle. The menu goes first, as in Choose.
void MenuManager::LeaveFor(ui::Panel& panel) {
    menuPanel.Hide();
    panel.Show();
}

void MenuManager::Fill() {
    avatar.Set(AvatarListManager::Picture(Save().AvatarIndex));
    frame.Set(Get<VipManager>().FrameOf(Save().UserVipType));
    userName.Set(Save().VillageName.empty() ? Text("villageYours") : Save().VillageName);
    socialBox.SetShown(Localize().IsPersian() && Get<SocialRewards>().Offered());
    for (Entry& entry : entries) {
        entry.SetShown(Get<hooks::Destinations>().Has(entry.destination));
        // A locked tile stays in view, unlike one that the scene does not offer.
        entry.SetState(Obstacle(entry.destination).empty() ? "" : "locked");
    }
}

void MenuManager::ShowBadges() {
    const auto& counts = Get<MenuNotificationManager>();
    ShowCount(notifyText, counts.NotifyCount());
    for (Entry& entry : entries) ShowCount(entry.notify, counts.CountOf(entry.destination));
}

void MenuManager::ShowChallengeLock() {
    // Tested anew at each arrival on a page, so the lock goes once VillageNumber has left 0.
    challengeLock.SetShown(Save().VillageNumber == 0);
}

void MenuManager::ChallengeHelp() {
    Get<MainPages>().OpenIcon(challengeHelpNotif);
}

}  // namespace game
