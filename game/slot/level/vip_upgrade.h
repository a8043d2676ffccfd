#pragma once

#include "game/slot/level/vip_manager.h"

namespace game {

/// The panel where the player pours elixir into the next level.
class VipUpgrade : public Manager {
public:
    explicit VipUpgrade(slotManager& hub);

    void Open();
    /// Shows the level and its progress as they are stored, unless a pour is being played.
    void SetupTexts();

    /// The level festival, during which a rise takes `percent` less elixir.
    void StartFestival(int percent);
    void EndFestival();
    /// The percentage of the last festival, also when it is over.
    int FestivalValue() const { return vipFestivalValue; }

private:
    int64_t Need() const;
    int64_t Poured() const { return MireUtility::StrToLong(Save().ElixirVipUpgrade); }
    /// 0 when a festival has lowered the need to what is poured already.
    int64_t Missing() const { return std::max<int64_t>(Need() - Poured(), 0); }

    void ElixirUseForUpgrade();
    void UseFullElixir();
    void Pour(int64_t elixir);
    void UpgradeVipType();
    engine::Task<> SliderAnimator(int level, int64_t from, int64_t value, int64_t need);
    /// Moves the panel's values from the level that was left to the one reached, one item at a time.
    engine::Task<> Upgrade(int from);
    void ShowProgress(int64_t poured, int64_t need);

    VipManager& levels;
    bool vipFestivalState = false;
    int vipFestivalValue = 0;
    bool pouring = false;

    ui::Dialog upgradePanel{*this, "upgradePanel", "slot/level/Upgrade"};
    LevelCard current{upgradePanel, "current"};
    LevelCard next{upgradePanel, "next"};
    ui::Cue risen{upgradePanel, "risen"};
    ui::Panel completeBox{upgradePanel, "completeBox"};
    ui::Button galleryButton{upgradePanel, "galleryButton"};
    ui::Button factorButton{upgradePanel, "factorButton"};

    ui::Panel elixirRequiresBox{upgradePanel, "elixirRequiresBox"};
    ui::Label starText{elixirRequiresBox, "starText"};
    ui::Label elixirCountText{elixirRequiresBox, "elixirCountText"};
    ui::Label festivalValueText{elixirRequiresBox, "festivalValueText"};
    ui::Bar elixirSlider{elixirRequiresBox, "elixirSlider"};
    ui::Button useButton{elixirRequiresBox, "useButton", [this] { ElixirUseForUpgrade(); }};

    ui::Dialog notifyElixirBox{*this, "notifyElixirBox", "slot/level/PourAll"};
    ui::Label notifyText{notifyElixirBox, "notifyText"};
    ui::Button useAllButton{notifyElixirBox, "useAllButton", [this] { UseFullElixir(); }};
};

}  // namespace game
