#pragma once

#include "game/slot/manager.h"
#include "game/village/targets/target.h"

namespace game {

/// Decides whose village an attack or a raid opens, and shows the next raid's victim above the slot machine.
class TargetVillageManager : public Manager {
public:
    explicit TargetVillageManager(slotManager& hub);

    /// The target of the attack that has just been counted.
    Target AttackTargetVillage() const;

    /// Chooses the next raid's target and its amount.
    void RaidTargetVillage();
    const Target& RaidTarget() const { return raidTarget; }
    int64_t RaidCoin() const { return raidCoin; }

    /// The generated villages. Never empty once the scene has woken.
    const std::vector<TargetVillage>& userDataOffline() const { return generated; }
    /// "3 × prize"; empty for a bet of 1.
    std::string BetLabel(int bet) const;

    void OnAwake() override;
    void OnStart() override { Start(GetUserList()); }

private:
    bool RenewalDue();
    bool LoadUserList();
    void CreateUserList();
    std::vector<std::string> ReadNames(std::string_view kind) const;
    engine::Task<> GetUserList();

    /// Half of the time, and if enough real players are known: the first of some draws among them that fits.
    std::optional<Target> DrawRealTarget(int attempts, bool (*fits)(const TargetVillage&)) const;
    Target DrawGeneratedRaidTarget() const;
    void SetMode();

    std::vector<TargetVillage> generated;
    std::vector<TargetVillage> userDataList;
    Target raidTarget;
    int64_t raidCoin = 0;

    ui::Screen raidTeaser;
    ui::Picture villageAvatar{raidTeaser, "villageAvatar"};
    ui::Label villageNameText{raidTeaser, "villageNameText"};
    ui::Label villageCoinText{raidTeaser, "villageCoinText"};
    ui::Label villageModeText{raidTeaser, "villageModeText"};
};

}  // namespace game
