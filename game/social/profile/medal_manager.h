#pragma once

#include "game/slot/panels/help_panel.h"
#include "game/social/profile/medals.h"

namespace game {

/// A medal and its level. Its state is "locked" at level 0, and "finished" past the last threshold.
struct MedalItemManager : ui::Group {
    using Group::Group;
    void Set(size_t medalIndex, MedalLevel reached);

    ui::Button button{*this, "button"};
    ui::Picture medalImage{*this, "medalImage"};
    ui::Label medalLevelText{*this, "medalLevelText"};
};

/// A medal in the progress list, with the way to its next level.
struct MedalSliderItem : MedalItemManager {
    using MedalItemManager::MedalItemManager;

    ui::Label medalName{*this, "medalName"};
    ui::Label medalDescription{*this, "medalDescription"};
    ui::Bar slider{*this, "slider"};
    ui::Label medalLevelTextNext{*this, "medalLevelTextNext"};
};

/// Shows the player's medals on the account panel and in the progress list, and anyone's on the profile card.
class MedalManager : public Manager {
public:
    explicit MedalManager(slotManager& hub);

    /// Fills the player's own medals, once in a scene.
    void StartProcess();
    /// Fills a shelf of medals, each of which explains itself when it is tapped.
    void SetUpData(ui::List<MedalItemManager>& shelf, const MedalValues& values);

    void OnStart() override { StartProcess(); }

private:
    void SetUpItem(MedalItemManager& item, size_t index, int64_t value);
    void AddSlider(size_t index, int64_t value);
    void SetDes(size_t index);

    std::vector<MedalData> medalDataList;

    ui::Screen accountBox;
    ui::List<MedalItemManager> medalItemList{accountBox, "medalItemList"};
    ui::Button progressButton{accountBox, "progressButton", [this] { progressPanel.Show(); }};
    ui::Dialog progressPanel{*this, "progressPanel", "social/profile/MedalProgress"};
    ui::List<MedalSliderItem> medalItemListSlider{progressPanel, "medalItemListSlider"};
    HelpPanel medalGuidPanel{*this, "medalGuidPanel", "icon/medal_gold", "medalsTitle", "medalsTitle"};
};

}  // namespace game
