#pragma once

#include "game/sideleagues/frame/frame_part.h"
#include "game/sideleagues/side_rules.h"

namespace game {

/// A league's booster: the free turn of the wheel at each entry, the paid one after it, and the bonus in force.
/// That stays until the wheel gives another.
class LeagueBooster : FramePart {
public:
    using FramePart::FramePart;

    const Booster& InForce() const { return inForce; }
    /// The extra that the booster adds to a score, or to bought currency.
    int64_t BoosterScore(int64_t score) const { return inForce.Extra(BoosterType::BoosterScore, score); }
    int64_t BoosterCurrency(int count) const { return inForce.Extra(BoosterType::BoosterCurrency, count); }

    void OfferFreeTurn();
    /// The booster, or the note that explains why there is none.
    void ShowIcon();
    void BoosterSetup(Booster booster);
    /// Ends the offers for good, in the league's last minutes.
    void SwitchOff();

private:
    void OpenBoosterReOpenPanel();
    void OpenBoosterIconHelp();

    Booster inForce;
    bool boosterState = true;

    ui::Button boosterIcon{leaguePanel, "boosterIcon", [this] { OpenBoosterReOpenPanel(); }};
    ui::Label boosterValueText{boosterIcon, "boosterValueText"};
    ui::Label boosterTypeText{boosterIcon, "boosterTypeText"};
    ui::Button boosterIconHelp{leaguePanel, "boosterIconHelp", [this] { OpenBoosterIconHelp(); }};
};

}  // namespace game
