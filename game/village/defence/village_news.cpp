/*
 * Turns each attack on the player's village into a news entry. NewsItemInst picks a generated
 * village as the attacker, puts the entry at the front of the history, and has Fill write it into
 * the rows of the panel. An attack from the player's absence queues that panel, while a live one
 * flashes the pop-up with a sound.
 */
#include "game/village/defence/village_news.h"

#include "game/slot/avatars.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/pets/pet.h"
#include "game/village/targets/revenge_list.h"
#include "game/village/targets/target_village_manager.h"

namespace game {
namespace {

constexpr int iconOrder = 50;

}  // namespace

VillageNews::VillageNews(slotManager& hub)
    : Manager(hub, "VillageNews"),
      newsIcon(*this, "newsIcon", "village/NewsIcon", Get<MainPages>().villagePage, iconOrder) {
    newsButton.onClick = [this] { Get<MainPages>().OpenIcon(attackNewsPanel); };
    attackNewsPanel.onShown = [this] { Get<MenuNotificationManager>().NewsSeen(); };
}

void VillageNews::NewsItemInst(NewsKind kind, std::optional<int> minutesAgo) {
    const auto& villages = Get<TargetVillageManager>().userDataOffline();
    const int index = Random().Range(0, static_cast<int>(villages.size()));
    const TargetVillage& attacker = villages.at(static_cast<size_t>(index));
    // The same index goes to the revenge list, so the name and avatar in the news belong to the
    // village listed there.
    Get<RevengeList>().CheckRevengeItem(index);

    const std::string time = minutesAgo ? AgeText(*minutesAgo) : Now().TimeOfDay().CountdownText();
    history.push_front({kind, attacker.userName, attacker.avatarIndex, time});
    newsItems.Add();
    // Each entry brings one row, so rows and history stay equally long. The newest goes in front
    // and moves the others down, which is why every row is filled anew.
    for (int row = 0; const News& news : history) Fill(newsItems[row++], news);
    newsIcon.Show();
    if (kind != NewsKind::CowBlock) Get<MenuNotificationManager>().NewsNotifyAdd();

    if (minutesAgo) return Get<ActivePanelManager>().AddPanel(attackNewsPanel);
    Fill(popUpItem, history.front());
    popUp.Flash(4s);
    PlaySound(kind == NewsKind::BuildingHit ? "hit" : "blocked");
}

void VillageNews::Fill(NewsItem& item, const News& news) const {
    const auto tell = [&](const char* tag, std::string icon) {
        item.newsDescription.Set(Text(tag));
        item.newsIcon.Set(std::move(icon));
    };
    switch (news.kind) {
        case NewsKind::ShieldBlock: tell("newsShield", "icon/shield"); break;
        case NewsKind::BuildingHit: tell("newsHit", "icon/attack"); break;
        case NewsKind::CowBlock: tell("newsCow", PetPicture(PetKind::Cow)); break;
    }
    item.SetState(news.kind == NewsKind::BuildingHit ? "hit" : "blocked");
    item.avatar.Set(AvatarListManager::Picture(news.avatarIndex));
    item.userNameText.Set(news.name);
    item.newsTimeText.Set(news.time);
}

std::string VillageNews::AgeText(int minutes) const {
    // Both divisions round down: 119 minutes stay minutes, 120 become 2 hours, 2879 give 47 hours,
    // and 2880 give 2 days.
    const int hours = minutes / 60;
    if (hours < 2) return fmt::format("{} {}", minutes, Text("newsTimer1"));
    if (hours < 48) return fmt::format("{} {}", hours, Text("newsTimer2"));
    return fmt::format("{}  {}", hours / 24, Text("newsTimer3"));
}

}  // namespace game
