#pragma once

#include "game/slot/manager.h"

namespace game {

/// A button that opens one of the game's pages on the web.
struct SocialItem : ui::Group {
    using Group::Group;

    ui::Button button{*this, "button"};
};

/// The community panel with the game's pages, and the request to rate the game.
class SocialManagers : public Manager {
public:
    explicit SocialManagers(slotManager& hub);

    /// Opens the store's rating page. The first time is rewarded.
    void RateGame();

    void OnStart() override;

    ui::Dialog socialPanel{*this, "socialPanel", "social/outreach/Community"};

private:
    void FillLinks();
    void UpdateVersion() const;
    void ShareGame() const;
    int Store() const { return Prefs().GetInt("pStore"); }

    ui::List<SocialItem> socialItemList{socialPanel, "socialItemList"};
    ui::Button mailButton{socialPanel, "mailButton"};
    ui::Button sponsorButton{socialPanel, "sponsorButton"};
    ui::Button updateButton{socialPanel, "updateButton", [this] { UpdateVersion(); }};
    ui::Button shareButton{socialPanel, "shareButton", [this] { ShareGame(); }};

    ui::Dialog ratePanel{*this, "ratePanel", "social/outreach/Rate"};
    ui::Label coinText{ratePanel, "coinText"};
    ui::Label elixirText{ratePanel, "elixirText"};
    ui::Button rateButton{ratePanel, "rateButton", [this] { RateGame(); }};
};

}  // namespace game
