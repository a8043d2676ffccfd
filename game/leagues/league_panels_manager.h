#pragma once

#include "game/leagues/league_season.h"
#include "game/slot/countdown.h"

namespace game {

/// The panel that lists every league that has been set up, the running ones first.
class LeaguePanelsManager : public Manager {
public:
    enum class LeagueType {
        MainLeague,
        MiniLeague,
        GoldenLeague,
        Castle,
        Treasure,
        Jungle,
        Sky,
        Alchemy,
        Temple,
        Museum,
        Mansion,
        Legendary
    };

    /// What a league hands over. The row follows the season's window by itself.
    struct LeagueItemClass {
        LeagueType leagueType = LeagueType::MainLeague;
        LeagueSeason season;
        /// Opens the league's panel. It is also called before the start and after the end, when nobody may enter.
        std::function<void()> openPromotePanel;
        std::string emblem = "icon/trophy";
        /// A tint of the kit.
        std::string tint = "purple";
    };

    explicit LeaguePanelsManager(slotManager& hub);

    /// Adds the league's row, in place of any that it had. The third league puts the panel into the opening queue.
    void AddLeagueItem(LeagueItemClass leagueForAdd);
    /// Shows the list, or says that there are too few leagues for one.
    void Open();
    /// The tag of what is said while there are too few leagues for a list; empty once there are enough.
    std::string_view Refusal() const;
    std::string LeagueName(LeagueType type) const;

private:
    /// One league's row. Its state is "coming", "running" or "ended".
    class LeaguePanelItem : public ui::Group {
    public:
        LeaguePanelItem(ui::Place place, std::string_view name, LeaguePanelsManager& owner)
            : Group(place, name), owner(owner) {}
        void SetupData(const LeagueItemClass& league);

    private:
        void SetupTime(const LeagueSeason& season);

        LeaguePanelsManager& owner;
        ui::Button openButton{*this, "openButton"};
        ui::Picture emblem{*this, "emblem"};
        ui::Label leagueNameText{*this, "leagueNameText"};
        ui::Label winnerCountText{*this, "winnerCountText"};
        ui::Label rewardAmountText{*this, "rewardAmountText"};
        ui::Label rewardAmount1Text{*this, "rewardAmount1Text"};
        ui::Label rewardTypeText{*this, "rewardTypeText"};
        ui::Picture rewardTypeRibbon{*this, "rewardTypeRibbon"};
        ui::Label timeTypeText{*this, "timeTypeText"};
        Countdown endTimeText{owner, *this, "endTimeText"};
        ui::Picture avatar1{*this, "avatar1"};
        ui::Picture frame1{*this, "frame1"};
    };

    void FillRows();
    void GoToPromotePanel(LeagueType type);

    std::map<LeagueType, LeagueItemClass> leagues;
    ui::Dialog allLeaguesPanel{*this, "allLeaguesPanel", "leagues/AllLeagues"};
    ui::List<LeaguePanelItem> itemList{allLeaguesPanel, "itemList"};
};

}  // namespace game
