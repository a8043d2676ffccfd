#include "game/leagues/league_panels_manager.h"

#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

constexpr size_t LeaguesWorthAList = 3;
/// The made-up winner on a row wears the frame of a level below this.
constexpr int ShowcaseLevels = 100;

/// In the order of LeagueType.
constexpr std::array TitleTags{"leagueNameTitle1", "leagueNameTitle2",  "leagueNameTitle3",  "leagueNameTitle4",
                               "leagueNameTitle5", "leagueNameTitle6",  "leagueNameTitle7",  "leagueNameTitle9",
                               "leagueNameTitle8", "leagueNameTitle10", "leagueNameTitle12", "leagueNameTitle11"};

/// Running leagues by their ends, then the ended ones, whose prizes wait, and then those to come by their starts.
std::pair<int, DateTime> SortByValue(const LeagueSeason& season, DateTime now) {
    const LeagueState state = season.StateAt(now);
    return {state == LeagueState::Running ? 0 : state == LeagueState::Ended ? 1 : 2, season.NextChange(now)};
}

}  // namespace

LeaguePanelsManager::LeaguePanelsManager(slotManager& hub) : Manager(hub, "LeaguePanelsManager") {
    allLeaguesPanel.onShown = [this] { FillRows(); };
    allLeaguesPanel.onHidden = [this] { itemList.Clear(); };
}

void LeaguePanelsManager::AddLeagueItem(LeagueItemClass leagueForAdd) {
    const LeagueType type = leagueForAdd.leagueType;
    const bool added = leagues.insert_or_assign(type, std::move(leagueForAdd)).second;
    Log("Add League Item , {}", LeagueName(type));
    if (added && leagues.size() == LeaguesWorthAList) Get<ActivePanelManager>().AddPanel(allLeaguesPanel);
    if (allLeaguesPanel.Shown()) FillRows();
}

void LeaguePanelsManager::Open() {
    if (const std::string_view refusal = Refusal(); !refusal.empty()) return MessageSet(Text(refusal));
    allLeaguesPanel.Show();
}

std::string_view LeaguePanelsManager::Refusal() const {
    return leagues.size() < LeaguesWorthAList ? "allLeagueError1" : "";
}

std::string LeaguePanelsManager::LeagueName(LeagueType type) const {
    return Text(TitleTags.at(static_cast<size_t>(type)));
}

void LeaguePanelsManager::FillRows() {
    std::vector<const LeagueItemClass*> itemListSort;
    for (const auto& entry : leagues) itemListSort.push_back(&entry.second);
    std::ranges::stable_sort(itemListSort, {},
                             [now = Now()](const auto* league) { return SortByValue(league->season, now); });
    itemList.Clear();
    for (const LeagueItemClass* league : itemListSort) itemList.Add(*this).SetupData(*league);
}

void LeaguePanelsManager::GoToPromotePanel(LeagueType type) {
    allLeaguesPanel.Hide();
    const auto open = leagues.at(type).openPromotePanel;
    open();
}

void LeaguePanelsManager::LeaguePanelItem::SetupData(const LeagueItemClass& league) {
    const PrizeList& prizes = league.season.prizes;
    openButton.onClick = [this, type = league.leagueType] { owner.GoToPromotePanel(type); };
    openButton.SetState(league.tint);
    emblem.Set(league.emblem);
    leagueNameText.Set(owner.LeagueName(league.leagueType));
    winnerCountText.Set(owner.Localize().Format("leagueWinners", prizes.WinnerCount()));
    rewardAmountText.Set(prizes.SumText(owner.Localize(), UnitWords::Short));
    rewardAmount1Text.Set(prizes.SetupRewardText(owner.Localize(), 1));
    rewardTypeText.Set(owner.Text(prizes.IsMoney() ? "moneyDes1" : "moneyDes2"));
    rewardTypeRibbon.Set(prizes.Picture());
    avatar1.Set(AvatarListManager::Picture(owner.Random().Range(0, AvatarListManager::Count())));
    frame1.Set(owner.Get<VipManager>().FrameOf(owner.Random().Range(0, ShowcaseLevels)));
    SetupTime(league.season);
}

void LeaguePanelsManager::LeaguePanelItem::SetupTime(const LeagueSeason& season) {
    const LeagueState state = season.StateAt(owner.Now());
    if (state == LeagueState::Ended) {
        SetState("ended");
        timeTypeText.Hide();
        endTimeText.Set(owner.Text("leaguePanelRewTitle6"));
        return;
    }
    const bool running = state == LeagueState::Running;
    SetState(running ? "running" : "coming");
    timeTypeText.Set(owner.Text(running ? "leaguePanelRewTitle5" : "leaguePanelRewTitle4"));
    endTimeText.words = Countdown::Words::Days;
    endTimeText.RunUntil(season.NextChange(owner.Now()), [this] { owner.FillRows(); });
}

}  // namespace game
