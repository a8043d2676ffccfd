/*
 * Pays a spin and then plays what follows from it. SlotGiftProcess credits elixir, shields, coins
 * and weekly points at once and returns a Sequel; PlayOut takes that Sequel and waits, or runs the
 * strike, the weekly flight and the score flights in turn. A strike's own winnings are known only
 * after it has been played, so they reach PlayOut through StrikeResult. The bet has to be the same
 * in both calls, because both multiply the points by it.
 */
#include "game/slot/machine/payout.h"

#include "game/hooks/weekly_challenge.h"
#include "game/slot/machine/slot_rules.h"
#include "game/slot/machine/strikes.h"
#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/sound_manager.h"
#include "game/slot/wallet/wallets.h"

namespace game {
namespace {

constexpr int elixirPerBet = 10;
constexpr auto tripleEndWait = 0.95s;
constexpr int eventTripleValue = 4;
constexpr int64_t mostFlyingIcons = 10;

}  // namespace

Payout::Payout(slotManager& hub)
    : Manager(hub, "Payout"),
      slotGiftText(In(Get<MainPages>().slotPanel), "slotGiftText"),
      winEffect(In(Get<MainPages>().slotPanel), "winEffect"),
      itemSpawner(In(Get<MainPages>().slotPanel), "itemSpawner") {
    slotGiftText.Set(Text("tollbriskTitle1"));
}

void Payout::Clear() {
    slotGiftText.Set(Text("spinLuck"));
}

Payout::Sequel Payout::SlotGiftProcess(const SlotResult& result, int bet) {
    // AnnounceStrike does more than classify: it plays the effect, counts the strike and may open
    // a help panel, so it must run once for each spin.
    Sequel sequel{.strike = AnnounceStrike(result), .weeklyPoints = WeeklyPointsOf(result)};
    if (result.IsTriple(ItmType::Elixir)) {
        PayElixir(bet);
        sequel.endWait = tripleEndWait;
    } else if (result.IsTriple(ItmType::Shield)) {
        PayShields(bet);
        sequel.endWait = tripleEndWait;
    } else if (const auto prize = CoinPrizeOf(result, Save().VillageNumber, bet)) {
        PayCoins(*prize);
        // Asks whether the three symbols are alike, whichever they are; a coin prize for a mixed
        // result plays no effect.
        if (result.IsTriple(result.symbols[0])) winEffect.Play();
    } else if (!sequel.Handed()) {
        PayCoins(FallbackPrize(Save().VillageNumber, bet));
    }
    // Widened before multiplying, so a large bet cannot overflow int. The points are credited
    // here, and the flight in PlayOut just shows them.
    if (sequel.weeklyPoints > 0) Get<hooks::WeeklyChallenge>().AddActionCount(int64_t{sequel.weeklyPoints} * bet);
    return sequel;
}

engine::Task<> Payout::PlayOut(Sequel sequel, int bet) {
    if (!sequel.Handed()) {
        co_await engine::GameTime(sequel.endWait);
        co_return;
    }
    StrikeResult won;
    if (sequel.strike != Sequel::Strike::None) {
        won = co_await PlayStrike(sequel.strike, bet);
        // Nothing is lost by overwriting: a strike triple holds no event symbols, and
        // WeeklyPointsOf gives 0 for three attacks or raids.
        sequel.weeklyPoints = won.weeklyPoints;
    }
    if (sequel.weeklyPoints > 0) co_await ChallengeFlight(int64_t{sequel.weeklyPoints} * bet);
    // Also when the strike failed after it paid them, so that the chests they gave are not held back for good.
    if (auto* weekly = Find<hooks::WeeklyChallenge>()) co_await weekly->ShowActionCount();
    co_await ScoreHandOff(std::move(won.scores));
    co_await engine::GameTime(0.39s);
}

void Payout::PayCoins(const CoinPrize& prize) {
    slManager.CoinPop(prize.burstRate, prize.coins);
    slotGiftText.Set(fmt::format("{} {}", MireUtility::DigitNumber(prize.coins), Text("shopTitleCoin")));
}

void Payout::PayElixir(int bet) {
    // A bet of 50 pays 500.
    const int64_t amount = int64_t{elixirPerBet} * bet;
    slManager.WA(amount);
    Increase(Save().ElixirAddSlot, amount);
    Get<Wallets>().ShowElixirGain(amount);
    winEffect.Play();
    slotGiftText.Set(fmt::format("{} {}", amount, Text("shopTitleElixir")));
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", amount, "Main", "Slot");
    Analytics().Event("Elixir");
    HelpFirstTime(Save().threeDiceItemDice, Get<HelpManager>().elixirHelp, "funnel_11_First3Dice");
}

void Payout::PayShields(int bet) {
    // Without a Shields manager no shield is added, but the effect, text and help still run.
    if (auto* shields = Find<Shields>()) shields->AddShield(bet);
    winEffect.Play({}, "icon/shield");
    PlaySound("shield");
    slotGiftText.Set(fmt::format("{}  {}", bet, Text("shield1")));
    Analytics().DesignEvent("threeItem_Shield");
    Analytics().Event("Shield");
    HelpFirstTime(Save().threeDiceItemShield, Get<HelpManager>().shieldHelp, "funnel_10_FirstShield");
}

Payout::Sequel::Strike Payout::AnnounceStrike(const SlotResult& result) {
    if (result.IsTriple(ItmType::Attack)) {
        winEffect.Play({}, "icon/attack");
        PlaySound("attack");
        slotGiftText.Set(Text("attack1"));
        Analytics().Event("Attack");
        HelpFirstTime(Save().AttackCount, Get<HelpManager>().attackHelp, "funnel_09_FirstAttack");
        return Sequel::Strike::Attack;
    }
    if (result.IsTriple(ItmType::Raid)) {
        winEffect.Play({}, "icon/raid");
        PlaySound("raid");
        slotGiftText.Set(Text("raid1"));
        Analytics().Event("Raid");
        HelpFirstTime(Save().RaidCount, Get<HelpManager>().raidHelp, "funnel_13_FirstRaid");
        return Sequel::Strike::Raid;
    }
    return Sequel::Strike::None;
}

int Payout::WeeklyPointsOf(const SlotResult& result) const {
    const auto* weekly = Find<hooks::WeeklyChallenge>();
    // A triple of attacks or raids earns its points when the strike is settled.
    const auto valueOf = [&](ItmType kind, int mostCounted) {
        const int count = result.Count(kind);
        // The values are indexed from 0, so one symbol reads entry 0 and three read entry 2.
        // Attacks and raids stop at two.
        return count >= 1 && count <= mostCounted ? weekly->ActionValue(count - 1) : 0;
    };
    // Without a weekly challenge the state is None and ends in the default, so the cases and
    // valueOf can use the pointer without a check.
    switch (weekly ? weekly->Challenge() : hooks::ChallengeState::None) {
        case hooks::ChallengeState::EventTriples:
            return result.IsTriple(ItmType::Event) ? weekly->ActionValue(eventTripleValue) : 0;
        case hooks::ChallengeState::EventSymbols: return valueOf(ItmType::Event, 3);
        case hooks::ChallengeState::Attacks: return valueOf(ItmType::Attack, 2);
        case hooks::ChallengeState::Raids: return valueOf(ItmType::Raid, 2);
        default: return 0;
    }
}

void Payout::HelpFirstTime(int& timesSoFar, HelpPanel& help, std::string_view funnelStep) {
    // Counted before the test, so exactly the first time gives 1 and shows the help. The reference
    // leads into the save, which carries the count on.
    Increase(timesSoFar);
    if (timesSoFar != 1) return;
    help.Show();
    Analytics().Funnel(funnelStep);
}

engine::Task<StrikeResult> Payout::PlayStrike(Sequel::Strike strike, int bet) {
    const bool attack = strike == Sequel::Strike::Attack;
    // A first strike has just opened its help panel, and the journey waits until the player has
    // closed it.
    co_await (attack ? Get<HelpManager>().attackHelp : Get<HelpManager>().raidHelp).Closed();
    auto* strikes = Find<Strikes>();
    // Leaves before the music changes, so there is nothing to put back.
    if (!strikes) co_return StrikeResult{};

    Get<SoundManager>().SwitchMusicAsync(Music::Strike);
    StrikeResult won;
    try {
        won = attack ? co_await strikes->AttackProcess(bet) : co_await strikes->RaidProcess(bet);
    } catch (const std::exception&) {
        // Whatever went wrong over there, the player must get home.
        runtime.clock.Report(std::current_exception());
    }
    // The way home stands after the handler because co_await is not allowed inside a catch block.
    // After a failure won is still empty, and music and page return all the same.
    Get<SoundManager>().SwitcherMusic();
    co_await engine::RealTime(0.85s);
    co_await Get<MainPages>().Pan(Page::Slot, 0.72s);
    co_return won;
}

engine::Task<> Payout::ChallengeFlight(int64_t points) {
    SpawnerStart(Get<hooks::WeeklyChallenge>().FlightOf(points));
    // The wait grows with the icons up to ten: 4 points take 0.98 s, 10 or more take 1.28 s.
    co_await engine::RealTime(0.78s + 50ms * std::min(points, mostFlyingIcons));
}

engine::Task<> Payout::ScoreHandOff(std::vector<hooks::FlyIn> scores) {
    for (const hooks::FlyIn& flight : scores) {
        SpawnerStart(flight);
        // The flights share one spawner, so each gets its time before the next: three take 4.2 s.
        co_await engine::RealTime(1.4s);
    }
}

void Payout::SpawnerStart(const hooks::FlyIn& flight) {
    itemSpawner.SetState(flight.target);
    // The text shows the full count while the icons are capped: 2,000 points fly as ten icons.
    itemSpawner.Play(MireUtility::DigitNumber(flight.count), flight.picture,
                     static_cast<double>(std::min(flight.count, mostFlyingIcons)));
    PlaySound("whoosh");
}

}  // namespace game
