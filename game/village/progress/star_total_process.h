#pragma once

#include "game/slot/manager.h"

namespace game {

/// Counts the player's stars, shows them in the top bar, and tells where they come from.
class StarTotalProcess : public Manager {
public:
    explicit StarTotalProcess(slotManager& hub);

    /// Recounts the stars into the save's `CurrentStar`.
    void StarProcess();

    /// Keeps the shown total as it stands for the rest of the scope: stars that are counted before they are revealed.
    auto HoldShown() {
        ++holders;
        return engine::ScopeExit([this] {
            if (--holders == 0) ShowTotal();
        });
    }
    /// The star in the top bar shines, as stars that are won are about to come.
    void Shine() { starReward.Play(); }

    void OnStart() override;

private:
    int64_t VillageStars() const;
    int64_t EventStars() const;
    void ShowTotal();
    void OpenBreakdown();

    ui::Screen starPill;
    ui::Button starButton{starPill, "starButton", [this] { OpenBreakdown(); }};
    ui::Label starText{starPill, "starText"};
    ui::Cue starReward{starPill, "starReward"};
    int holders = 0;

    ui::Dialog starPanel{*this, "starPanel", "village/Stars"};
    ui::Label starTextVillage{starPanel, "starTextVillage"};
    ui::Label starTextEvent{starPanel, "starTextEvent"};
    ui::Label starTextOtter{starPanel, "starTextOtter"};
    ui::Label starTextLion{starPanel, "starTextLion"};
    ui::Label starTextCow{starPanel, "starTextCow"};
    ui::Label starTextVip{starPanel, "starTextVip"};
    ui::Label starTotalText{starPanel, "starTotalText"};
};

}  // namespace game
