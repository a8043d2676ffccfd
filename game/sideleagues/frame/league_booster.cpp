/*
 * Shows which booster a league has in force and passes the player's taps on to SideBoosterManager.
 * boosterState decides which icon ShowIcon displays and whether OfferFreeTurn does anything.
 */
#include "game/sideleagues/side_league_frame.h"
#include "game/sideleagues/wheels/side_booster_manager.h"

namespace game {

void LeagueBooster::ShowIcon() {
    boosterIcon.SetShown(boosterState);
    boosterIconHelp.SetShown(!boosterState);
}

void LeagueBooster::OfferFreeTurn() {
    if (!boosterState) return;
    owner.Get<SideBoosterManager>().Open(frame);
    owner.Analytics().DesignEvent("SideBooster_OpenFree");
}

// Only the booster and its texts change here. boosterState and the visibility of the icons are
// left alone, so showing it takes a separate ShowIcon.
void LeagueBooster::BoosterSetup(Booster booster) {
    inForce = booster;
    boosterIcon.SetPicture(PictureOf(booster.boosterType));
    boosterValueText.Set(PercentText(booster));
    boosterTypeText.Set(owner.Text(TagOf(booster.boosterType)));
}

void LeagueBooster::SwitchOff() {
    boosterState = false;
    boosterIconHelp.Show();
}

void LeagueBooster::OpenBoosterReOpenPanel() {
    if (!frame.Busy()) owner.Get<SideBoosterManager>().OfferChange(frame);
}

void LeagueBooster::OpenBoosterIconHelp() {
    if (frame.Busy()) return;
    owner.Get<SideBoosterManager>().ExplainLastMinutes(frame.window.Rules().leagueBuyConditionLastMinute2);
}

}  // namespace game
