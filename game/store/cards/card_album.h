#pragma once

#include "game/slot/boards/board_dialog.h"
#include "game/slot/countdown.h"
#include "game/slot/panels/help_panel.h"
#include "game/store/cards/card_item_manager.h"
#include "game/store/cards/chest_shop.h"

namespace game {

/// A set as a tile of the album, or as the head of its own page. Its state is "ready" while its reward waits, and
/// "taken" after that.
struct CardSetItemManager : ui::Group {
    using Group::Group;

    ui::Label setNameText{*this, "setNameText"};
    ui::Label setColor{*this, "setColor"};
    ui::Picture setImage{*this, "setImage"};
    ui::Bar slider{*this, "slider"};
    RewardView reward{*this, "reward"};
    ui::Button getRewardButton{*this, "getRewardButton"};
};

/// The album's screens: its icon, its nine sets and their pages, their rewards, and the league's board.
class CardAlbum : public Manager {
public:
    explicit CardAlbum(slotManager& hub);

    /// Shows the album over whatever is open, or tells why there is none.
    void OpenPanel();

private:
    struct SetTile : CardSetItemManager {
        using CardSetItemManager::CardSetItemManager;
        ui::Button openButton{*this, "openButton"};
    };

    void Refresh();
    void SetupIcon();
    void SetupRewardList();
    void SetupSet(CardSetItemManager& view, int setIndex);
    void OpenCardSetPanel(int setIndex);
    void GetLeaderBoard();

    int FindCount(int setIndex) const;
    bool IsSetIndexComplete(int setIndex) const;
    bool SetRewardWaits(int setIndex) const;
    bool FinalRewardWaits() const;
    void GetSetReward(int setIndex);
    void GetFinalReward();
    void Pay(const std::vector<Reward>& rewards, std::string_view titleTag, int score);
    engine::Task<> ShowScoreAfterReward(int score);

    /// Fixed when the cards have come, for the rest of the scene.
    std::vector<Reward> setRewards;
    std::vector<Reward> endRewards;
    int openSet = 0;
    bool helpQueued = false;

    ui::Screen cardLeagueIcon;
    ui::Button iconButton{cardLeagueIcon, "iconButton"};
    Countdown iconTime{*this, cardLeagueIcon, "iconTime"};
    ui::Panel iconBadge{cardLeagueIcon, "iconBadge"};

    ui::Dialog cardPanel{*this, "cardPanel", "store/cards/Album"};
    ui::Label cardLeagueTitleText{cardPanel, "cardLeagueTitleText"};
    ui::Label timeLeft{cardPanel, "timeLeft"};
    ui::Bar cardFindCount{cardPanel, "cardFindCount"};
    ui::List<RewardView> endRewardList{cardPanel, "endRewardList"};
    ui::Panel getTitleFinal{cardPanel, "getTitleFinal"};
    ui::Button getButtonFinal{cardPanel, "getButtonFinal", [this] { GetFinalReward(); }};
    ui::List<SetTile> setItemList{cardPanel, "setItemList"};
    ui::List<ChestButton> chestButtonList{cardPanel, "chestButtonList"};
    ui::Button boardButton{cardPanel, "boardButton", [this] { GetLeaderBoard(); }};
    ui::Button helpButton{cardPanel, "helpButton", [this] { helpPanel.Show(); }};

    ui::Dialog setPanel{*this, "setPanel", "store/cards/SetPage"};
    CardSetItemManager setHead{setPanel, "setHead"};
    ui::List<CardItemManager> cardList{setPanel, "cardList"};
    ui::Button previousSet{setPanel, "previousSet", [this] { OpenCardSetPanel((openSet + SetCount - 1) % SetCount); }};
    ui::Button nextSet{setPanel, "nextSet", [this] { OpenCardSetPanel((openSet + 1) % SetCount); }};

    WayLeaderBoardManager leaderBoard{*this, "leaderBoard", {"cardBoardTitle", "teal", "icon/cards", "icon/trophy"}};
    HelpPanel cardHelp{*this, "cardHelp", "icon/cards", "cardBoardTitle", "cardHelp"};
    HelpPanel helpPanel{*this, "helpPanel", "chest/golden", "cardsTitle", "cardAlbumHelp"};
    HelpPanel leadHelp{*this, "leadHelp", "icon/trophy", "cardBoardTitle", "cardLeadHelp"};
};

}  // namespace game
