#pragma once

#include <deque>

#include "game/slot/manager.h"

namespace game {

/// How an attack on the player's village ended.
enum class NewsKind { ShieldBlock, BuildingHit, CowBlock };

/// What has happened to the player's village, since the last visit and during this one.
class VillageNews : public Manager {
public:
    explicit VillageNews(slotManager& hub);

    /// Tells of an attack, and puts a generated village on the revenge list for it. One that came `minutesAgo`, in the
    /// player's absence, queues the news; one without has come just now, and pops up.
    void NewsItemInst(NewsKind kind, std::optional<int> minutesAgo);
    void Open() { attackNewsPanel.Show(); }

private:
    struct News {
        NewsKind kind;
        std::string name;
        int avatarIndex;
        std::string time;
    };
    struct NewsItem : ui::Group {
        using Group::Group;
        ui::Picture avatar{*this, "avatar"};
        ui::Label userNameText{*this, "userNameText"};
        ui::Label newsDescription{*this, "newsDescription"};
        ui::Picture newsIcon{*this, "newsIcon"};
        ui::Label newsTimeText{*this, "newsTimeText"};
    };

    void Fill(NewsItem& item, const News& news) const;
    std::string AgeText(int minutes) const;

    /// The newest first.
    std::deque<News> history;

    ui::Dialog attackNewsPanel{*this, "attackNewsPanel", "village/News"};
    ui::List<NewsItem> newsItems{attackNewsPanel, "newsItems"};
    ui::Screen popUp{*this, "popUp", "village/NewsPopUp", ui::Layer::Toast};
    NewsItem popUpItem{popUp, "popUpItem"};
    ui::Screen newsIcon;
    ui::Button newsButton{newsIcon, "newsButton"};
};

}  // namespace game
