#pragma once

#include "game/slot/manager.h"

namespace game {

/// The road from a finished village to the next: the celebration, the step, the map's animation and the reward.
/// It holds the pages all the way, so that the helps which the unlock ladder queues come afterwards.
class VillageCompletion : public Manager {
public:
    explicit VillageCompletion(slotManager& hub) : Manager(hub, "VillageCompletion") {}

    /// Celebrates if every building is at its top and none is damaged.
    void VillageCompleteCheck();

    /// Takes up what the last run left unfinished: an uncollected reward, a finished village.
    void OnStart() override;

private:
    bool Complete() const;
    bool RewardOwed() const { return Save().VillageNumberGift < Save().VillageNumber; }
    int64_t RewardCoins() const;
    int64_t RewardElixir() const;

    engine::Task<> Resume();
    engine::Task<> CompletPopActive(engine::Duration delay);
    void NextVillage();
    engine::Task<> CheckVillageGift();
    void cvRewardGet();

    engine::TaskHandle celebrating;

    ui::Dialog vCompletPanel{*this, "vCompletPanel", "village/Completed", [this] { NextVillage(); }};
    ui::Picture completedIcon{vCompletPanel, "completedIcon"};
    ui::Label completedText{vCompletPanel, "completedText"};

    ui::Dialog cvRewardPanel{*this, "cvRewardPanel", "village/CompletionReward", [this] { cvRewardGet(); }};
    ui::Label welcomeText{cvRewardPanel, "welcomeText"};
    ui::Label completeRewardCoinText{cvRewardPanel, "completeRewardCoinText"};
    ui::Label completeRewardElixirText{cvRewardPanel, "completeRewardElixirText"};
    ui::Button completeRewardButton{cvRewardPanel, "completeRewardButton", [this] { cvRewardGet(); }};
};

}  // namespace game
