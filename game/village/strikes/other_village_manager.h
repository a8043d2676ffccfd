#pragma once

#include "game/hooks/score_taker.h"
#include "game/slot/machine/strikes.h"
#include "game/slot/manager.h"
#include "game/village/pets/pet.h"
#include "game/village/targets/target.h"
#include "game/village/view/village_view.h"

namespace game {

/// The page of the other player's village, with all that an attack and a raid there have in common.
class OtherVillageManager : public Manager, public Strikes {
public:
    /// The order of the screens that lie on the page.
    enum Order { VillageOrder, StrikeOrder, ResultOrder };

    explicit OtherVillageManager(slotManager& hub);

    engine::Task<StrikeResult> AttackProcess(int bet) override;
    engine::Task<StrikeResult> RaidProcess(int bet) override;

    /// Shows a screen over the village until the player is home again.
    void Overlay(ui::Screen& screen);
    /// Lays a target out on one of the looks at hand.
    void SetupVillage(const TargetVillage& target);
    /// Pans over from the slot machine, and slides the header in.
    engine::Task<> ActiveOtherVillage();
    /// Shows what a pet has earned.
    engine::Task<> ShowPetReward(PetKind pet, int64_t bonus, engine::Duration length);

    ui::Screen page;
    VillageView view{page, "view", slManager.game};
    ui::Panel header{page, "header"};

private:
    void SetVillageMain();
    engine::Task<> LoadLooks();
    engine::Task<> StartProcess(int bet);
    void DisableProcess();

    /// The art of the player's village and of the next two, as far as they have been loaded.
    std::vector<VillageArt> villageList;
    engine::TaskHandle loading;
    std::vector<ui::Screen*> overlays;

    ui::Picture villageAvatar{header, "villageAvatar"};
    ui::Label villageName{header, "villageName"};
    ui::Label modeText{header, "modeText"};
    ui::Screen petRewardPanel{*this, "petRewardPanel", "village/PetBonus", ui::Layer::Effect};
    ui::Picture petRewardIcon{petRewardPanel, "petRewardIcon"};
    ui::Label petRewardText{petRewardPanel, "petRewardText"};
};

}  // namespace game
