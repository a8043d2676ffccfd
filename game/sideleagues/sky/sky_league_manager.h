#pragma once

#include "game/sideleagues/paid_reset.h"
#include "game/sideleagues/slider_reward.h"
#include "game/sideleagues/slot_prizes.h"
#include "game/store/wheels/prize_wheel.h"

namespace game {

/// The sky league: sparks buy turns of a wheel of twelve segments. Crowns are the score.
class SkyLeagueManager : public SideLeagueFrame {
public:
    explicit SkyLeagueManager(slotManager& hub);

private:
    /// One segment of the wheel. Its crowns are drawn once, when the league is set up.
    struct SkyLeagueItemManager {
        SlotPrize itemType = SlotPrize::Empty;
        int scoreAmount = 0;
    };

    SideLeagueTerms ProcessData() override;
    void ResetData() override;
    void OnClosed() override { wheel.Rest(); }

    void SetupItem(SlotPrize itemType, RewardView& view);
    engine::Task<> WheelRot();
    engine::Task<> RewardSave(SkyLeagueItemManager item, int factorValue);
    void CountReset();

    SlotPrizes prizes{*this};
    std::vector<SkyLeagueItemManager> itemList;

    SliderReward slider{*this};
    PaidReset reset{*this, [this] { CountReset(); }};
    PrizeWheel wheel;
    ui::Button rotButton{leaguePanel, "rotButton", [this] { Play(WheelRot()); }};
};

}  // namespace game
