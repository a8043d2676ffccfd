#pragma once

#include "game/sideleagues/side_rules.h"
#include "game/slot/panels/help_panel.h"
#include "game/store/wheels/prize_wheel.h"

namespace game {

class SideLeagueFrame;

std::string PictureOf(BoosterType type);
std::string_view TagOf(BoosterType type);
/// "20%".
std::string PercentText(const Booster& booster);

/// The booster wheel of all side leagues, and the two things that it sells for tokens: another turn, and the live
/// board.
class SideBoosterManager : public Manager {
public:
    explicit SideBoosterManager(slotManager& hub);

    /// Shows the wheel for one turn, whose result goes to that league.
    void Open(SideLeagueFrame& league);
    void OfferChange(SideLeagueFrame& league);
    void OfferLiveBoard(SideLeagueFrame& league);
    void ExplainLastMinutes(int minutes);
    /// Takes back whatever is on offer, because the game has closed.
    void Withdraw();

    void OnStart() override;

private:
    engine::Task<> RotateIndicator();
    engine::Task<> DiActiveIndicator(Booster booster);
    void ReOpenBoosterPanel();
    void LiveProcessCall();
    int BoosterTokenNeed() const;

    std::vector<Booster> boosterItemList;
    int boosterChangePrice = 0;
    int liveTokenReq = 0;
    /// The league that the open panel serves.
    SideLeagueFrame* callType = nullptr;

    ui::Dialog boosterPanel{*this, "boosterPanel", "sideleagues/BoosterWheel"};
    PrizeWheel wheel;
    ui::Button boosterSpinButton{boosterPanel, "boosterSpinButton", [this] { Start(RotateIndicator()); }};
    ui::Screen fadeBooster{*this, "fadeBooster", "sideleagues/BoosterWon", ui::Layer::Effect};
    ui::Picture fadeBoosterImage{fadeBooster, "fadeBoosterImage"};
    ui::Label fadeBoosterCountText{fadeBooster, "fadeBoosterCountText"};
    ui::Label fadeBoosterTypeText{fadeBooster, "fadeBoosterTypeText"};

    ui::Dialog boosterReOpenPanel{*this, "boosterReOpenPanel", "sideleagues/BoosterChange"};
    ui::Button changeButton{boosterReOpenPanel, "changeButton", [this] { ReOpenBoosterPanel(); }};
    ui::Dialog liveHelpPanel{*this, "liveHelpPanel", "sideleagues/LiveOffer"};
    ui::Button watchButton{liveHelpPanel, "watchButton", [this] { LiveProcessCall(); }};
    HelpPanel boosterHelpPanel{*this, "boosterHelpPanel", "icon/booster", "boosterTitle", "boosterLastMinutes"};
};

}  // namespace game
