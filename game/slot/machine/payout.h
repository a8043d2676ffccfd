#pragma once

#include "game/hooks/score_taker.h"
#include "game/slot/machine/strikes.h"
#include "game/slot/machine/symbols.h"
#include "game/slot/manager.h"

namespace game {

class HelpPanel;
struct CoinPrize;

/// Pays the result of a spin, and plays out what it leads to: a strike, the weekly event's points, and the hand-off
/// of scores to the leagues and the duel.
class Payout : public Manager {
public:
    /// What is left to do once the wallets are paid.
    struct Sequel {
        enum class Strike { None, Attack, Raid };

        Strike strike = Strike::None;
        int weeklyPoints = 0;
        engine::Duration endWait = 0.25s;

        bool Handed() const { return strike != Strike::None || weeklyPoints > 0; }
    };

    explicit Payout(slotManager& hub);

    void Clear();
    Sequel SlotGiftProcess(const SlotResult& result, int bet);
    /// Ends when the turn may end.
    engine::Task<> PlayOut(Sequel sequel, int bet);

private:
    void PayCoins(const CoinPrize& prize);
    void PayElixir(int bet);
    void PayShields(int bet);
    Sequel::Strike AnnounceStrike(const SlotResult& result);
    int WeeklyPointsOf(const SlotResult& result) const;
    void HelpFirstTime(int& timesSoFar, HelpPanel& help, std::string_view funnelStep);

    engine::Task<StrikeResult> PlayStrike(Sequel::Strike strike, int bet);
    /// The weekly event's points, which are the player's already, fly to its icon.
    engine::Task<> ChallengeFlight(int64_t points);
    /// Shows the scores that the strike passed on, one after another.
    engine::Task<> ScoreHandOff(std::vector<hooks::FlyIn> scores);
    void SpawnerStart(const hooks::FlyIn& flight);

    ui::Label slotGiftText;
    /// The reels light up; its picture is the symbol of a triple.
    ui::Cue winEffect;
    ui::Cue itemSpawner;
};

}  // namespace game
