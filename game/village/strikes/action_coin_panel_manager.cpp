/*
 * Separates what a strike wins from how it is shown. Settle pays, counts and saves at once, while
 * Reward changes only the panel and lasts until the collect button is pressed. Both work out the
 * product of coins and bet for themselves, so they must be given the same values for the total on
 * the panel to match the payment.
 */
#include "game/village/strikes/action_coin_panel_manager.h"

#include "game/core/save/save_data_manager.h"
#include "game/core/texts.h"
#include "game/hooks/weekly_challenge.h"
#include "game/slot/avatars.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/strikes/other_village_manager.h"
#include "game/village/strikes/strike_rules.h"
#include "game/village/targets/target_village_manager.h"

namespace game {
namespace {

// The number of the strike picks the row, so a new strike needs its row at the same place; at()
// throws for a number past the end. The two raid rows differ only in their title.
struct Wording {
    const char* look;
    const char* titleTag;
    const char* storyTag;
    /// The item of the analytics' coin source.
    const char* analyticsItem;
};

/// In the order of hooks::Strike.
constexpr std::array<Wording, 4> wordings{{{"attack", "attackWonTitle", "attackWon", "Attack"},
                                           {"blocked", "attackBlockedTitle", "attackBlocked", "AttackBlock"},
                                           {"raid", "raidWonTitle", "raidWon", "Raid"},
                                           {"raid", "raidPerfect", "raidWon", "Raid"}}};

}  // namespace

ActionCoinPanelManager::ActionCoinPanelManager(slotManager& hub)
    : Manager(hub, "ActionCoinPanelManager"),
      panel(*this, "panel", "village/StrikeResult", Get<MainPages>().otherVillagePage,
            OtherVillageManager::ResultOrder) {}

StrikeResult ActionCoinPanelManager::Settle(hooks::Strike strike, int64_t coins, int bet) {
    // A product too large for 64 bits stays at the limit instead of wrapping around.
    const int64_t total = SaturatingMultiply(coins, bet);
    slManager.PA(total);
    Analytics().ResourceEvent(ResourceFlow::Source, "Coin", total, "Action",
                              wordings.at(static_cast<size_t>(strike)).analyticsItem);

    StrikeResult won;
    const auto& takers = Get<hooks::ScoreTakers>();
    // Passing a score on can write the save, so all takers count the strike in a pass of their own
    // first. A taker that returns no flight adds nothing to the result.
    takers.ForEach([=](hooks::ScoreTaker& taker) { taker.CountStrike(strike); });
    takers.ForEach([&](hooks::ScoreTaker& taker) {
        if (std::optional<hooks::FlyIn> flight = taker.PassScore(bet)) won.scores.push_back(std::move(*flight));
    });
    auto* weekly = Find<hooks::WeeklyChallenge>();
    const std::optional<int> value = weekly ? WeeklyValueIndex(strike, weekly->Challenge()) : std::nullopt;
    // A value exists only if the weekly challenge was found, so the pointer is not null here. The
    // result keeps the points for a single bet, while the challenge gets them multiplied: 5 points
    // at bet 3 add 15, and weeklyPoints stays 5.
    won.weeklyPoints = value ? weekly->ActionValue(*value) : 0;
    // Added with the strike; they fly in, and the ladder climbs, once the player is home.
    if (won.weeklyPoints > 0) weekly->AddActionCount(int64_t{won.weeklyPoints} * bet);
    // A score that went out wrote the save already; a strike that scores nothing must not wait for the next write.
    Get<SaveDataManager>().SaveDataNew();
    return won;
}

engine::Task<> ActionCoinPanelManager::Reward(hooks::Strike strike, TargetVillage target, int64_t coins, int bet) {
    const Wording& wording = wordings.at(static_cast<size_t>(strike));
    const int64_t total = SaturatingMultiply(coins, bet);

    panel.SetState(wording.look);
    titleText.Set(Text(wording.titleTag));
    storyText.Set(Localize().Format(wording.storyTag, IsolateName(target.userName)));
    avatar.Set(AvatarListManager::Picture(target.avatarIndex));
    SetCoins(coins);
    modeText.Hide();
    collectButton.Show();
    Get<OtherVillageManager>().Overlay(panel);
    PlaySound("win");
    // At bet 3, 1,000 coins are shown first and 3,000 after 1.35 seconds. At bet 1 the total
    // equals the coins, so nothing needs to run.
    engine::TaskHandle multiplying = bet > 1 ? Start(Multiply(total, bet)) : engine::TaskHandle();

    // The button hides itself when pressed, and that is the signal awaited here; it is shown anew
    // above for each reward.
    co_await engine::Until([this] { return !collectButton.Shown(); });
    // A player may collect before the multiplication has been shown. Cancelling it keeps its label
    // and sounds from coming late, and the total is then set directly.
    multiplying.Cancel();
    SetCoins(total);
    coinPop.Play();
    PlaySound("coins");
}

void ActionCoinPanelManager::SetCoins(int64_t coins) {
    coinText.Set(AmountStr(coins), coins);
}

engine::Task<> ActionCoinPanelManager::Multiply(int64_t total, int bet) {
    co_await engine::RealTime(0.75s);
    modeText.Set(Get<TargetVillageManager>().BetLabel(bet));
    modeText.Show();
    PlaySound("pop");
    co_await engine::RealTime(0.6s);
    SetCoins(total);
    coinPop.Play();
    PlaySound("coin");
}

}  // namespace game
