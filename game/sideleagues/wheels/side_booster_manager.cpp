/*
 * Spins one booster wheel on behalf of whichever league asked last, and sells further spins and
 * the live board for tokens. Open and the two offers store that league in callType before they
 * show a panel, and the button handlers rely on it being set. A spin runs through RotateIndicator,
 * which draws and hands over the booster, and DiActiveIndicator, which closes the panel and shows
 * the banner. OnStart has to fill the segments and prices before that.
 */
#include "game/sideleagues/wheels/side_booster_manager.h"

#include "game/core/config/side_league_config.h"
#include "game/sideleagues/side_league_frame.h"

namespace game {
namespace {

// The range spans 90, nine whole rounds of ten segments.
constexpr WheelProfile boosterWheel{.slots = 10, .rMin = 35, .rMax = 125, .rTime = 2.7s, .redrawsRepeat = true};
static_assert(boosterWheel.Fair(), "all boosters are equally likely");
constexpr auto restTime = 1.99s;
constexpr auto bannerDelay = 0.05s;
constexpr auto bannerTime = 2.34s;

// By BoosterType.
constexpr std::array boosterSpriteList{"side/booster_score", "side/booster_factor", "side/booster_currency",
                                       "icon/booster"};
constexpr std::array boosterTypeStringList{"boosterScore", "boosterFactor", "boosterCurrency", "boosterTitle"};

// Codes 0 to 2 are taken as they are. Anything else, including 3 for BoosterOff, becomes a score
// booster, so a setting can't put a blank on the wheel.
BoosterType TypeOf(int code) {
    return code >= 0 && code < static_cast<int>(BoosterType::BoosterOff) ? BoosterType{code}
                                                                         : BoosterType::BoosterScore;
}

}  // namespace

std::string PictureOf(BoosterType type) {
    return boosterSpriteList.at(static_cast<size_t>(type));
}

std::string_view TagOf(BoosterType type) {
    return boosterTypeStringList.at(static_cast<size_t>(type));
}

std::string PercentText(const Booster& booster) {
    return fmt::format("{}%", booster.boosterValue);
}

// The list starts with ten default boosters, one for each slot, so a drawn slot has an entry even
// before the settings are read.
SideBoosterManager::SideBoosterManager(slotManager& hub)
    : Manager(hub, "SideBoosterManager"),
      boosterItemList(boosterWheel.slots),
      wheel(*this, boosterPanel, "wheel", boosterWheel) {}

void SideBoosterManager::OnStart() {
    const SideLeagueConfig config = SideLeagueConfig::Read(Prefs());
    // A setting that is too short ends the loop but not the start. With ten types and seven
    // values, slots 0 to 6 are filled, and slots 7 to 9 stay at BoosterOff with 0 percent.
    try {
        const ConfigFields types = ConfigFields(config.boosterItemTypes);
        const ConfigFields values = ConfigFields(config.boosterItemValues);
        for (int slot = 0; Booster & booster : boosterItemList) {
            booster = {TypeOf(types.Int(slot)), values.Int(slot)};
            wheel.items[slot].icon.Set(PictureOf(booster.boosterType));
            wheel.items[slot++].text.Set(PercentText(booster));
        }
    } catch (const std::out_of_range& error) {
        Log(" Wheel Booster : {}", error.what());
    }
    boosterChangePrice = ConfigFields(config.booster).Int(0);
    liveTokenReq = ConfigFields(config.liveTokenNeed).Int(0);
    // This price is the same for every league and can be written once, unlike the price of a
    // change, which depends on the league's entry fee.
    watchButton.SetText(MireUtility::DigitNumber(liveTokenReq));
}

void SideBoosterManager::Open(SideLeagueFrame& league) {
    callType = &league;
    boosterPanel.Show();
}

void SideBoosterManager::OfferChange(SideLeagueFrame& league) {
    callType = &league;
    // callType has to be set by now, because the price is worked out from that league's terms.
    changeButton.SetText(MireUtility::DigitNumber(BoosterTokenNeed()));
    boosterReOpenPanel.Show();
}

void SideBoosterManager::OfferLiveBoard(SideLeagueFrame& league) {
    callType = &league;
    liveHelpPanel.Show();
}

void SideBoosterManager::ExplainLastMinutes(int minutes) {
    boosterHelpPanel.text.Set(Localize().Format("boosterLastMinutes", minutes));
    boosterHelpPanel.Show();
}

// Only hides the panels. A spin under way runs on, and callType keeps its league.
void SideBoosterManager::Withdraw() {
    boosterPanel.Hide();
    boosterReOpenPanel.Hide();
    liveHelpPanel.Hide();
    boosterHelpPanel.Hide();
}

engine::Task<> SideBoosterManager::RotateIndicator() {
    // Held for the whole spin, so a later call that changes callType can't send this booster to
    // another league.
    SideLeagueFrame& league = *callType;
    // Neither a second spin nor closing the panel is possible until DiActiveIndicator turns both
    // back on.
    boosterSpinButton.SetEnabled(false);
    boosterPanel.close.SetShown(false);

    const WheelStop stop = wheel.Draw();
    const Booster booster = boosterItemList.at(static_cast<size_t>(stop.slot));
    Log(" Wheel Booster n; {}", stop.steps);
    // The booster, which tokens may have bought, is the game's before the wheel shows it.
    league.booster.BoosterSetup(booster);
    co_await wheel.Rotate(stop);
    Log(" Wheel Booster  Indicator rot end , boosterValue : {}", booster.boosterValue);
    co_await DiActiveIndicator(booster);
}

engine::Task<> SideBoosterManager::DiActiveIndicator(Booster booster) {
    // Leaves the stopped wheel in view for a moment before the panel goes.
    co_await engine::RealTime(restTime);
    boosterPanel.Hide();
    // The wheel is at rest: the panel that a change of booster opens again can be spun at once, while the banner
    // still shows what this spin gave.
    boosterSpinButton.SetEnabled(true);
    boosterPanel.close.SetShown(true);
    co_await engine::RealTime(bannerDelay);
    fadeBoosterImage.Set(PictureOf(booster.boosterType));
    fadeBoosterCountText.Set(PercentText(booster));
    fadeBoosterTypeText.Set(Text(TagOf(booster.boosterType)));
    // The banner stays up as long as this object lives, which is until the coroutine ends; without
    // the name it would be gone at once.
    const auto banner = fadeBooster.Hold();
    co_await engine::RealTime(bannerTime);
}

void SideBoosterManager::ReOpenBoosterPanel() {
    // If the tokens aren't spent, the offer stays open. The event below is sent either way, so it
    // counts presses, not purchases.
    if (callType->SpendTokens(BoosterTokenNeed())) {
        boosterReOpenPanel.Hide();
        boosterPanel.Show();
    }
    Analytics().DesignEvent("SideBooster_Change");
}

void SideBoosterManager::LiveProcessCall() {
    // Unlike the change of booster, this offer closes even when the payment fails. The board is
    // loaded only after the tokens are spent.
    liveHelpPanel.Hide();
    if (callType->SpendTokens(liveTokenReq)) callType->boards.GetLeagueLeaderBoardLive();
    Analytics().DesignEvent("LiveLeaderBoard_Open");
}

int SideBoosterManager::BoosterTokenNeed() const {
    // The price is a percentage of the entry fee, rounded down: 25 tokens at 50 percent give 1250
    // / 100 = 12. Dividing first would turn any percentage below 100 into 0.
    return CheckedMultiply(callType->Terms().tokenEnter, boosterChangePrice) / 100;
}

}  // namespace game
