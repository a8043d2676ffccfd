/*
 * Turns the medal config and a player's counters into rows of medals. The constructor reads the
 * config into medalDataList, and StartProcess then fills the account box and the progress list
 * from the player's save. The profile card passes its own shelf and counters to SetUpData. One
 * index stands for the same medal in the sprites, the config list and the counters.
 */
#include "game/social/profile/medal_manager.h"

#include "game/slot/account/account_panel.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

// The order must stay that of MedalValuesOf, or a medal shows another one's icon.
constexpr std::array<const char*, MedalCount> medalSpriteList{
    "icon/calendar", "icon/attack", "icon/shop", "balloon/red", "icon/gift",    "icon/crown",
    "pet/lion",      "icon/cards",  "icon/ruby", "icon/trophy", "offer/rocket", "icon/ticket"};

std::vector<MedalData> ReadMedals(const ConfigModel& row, Language language) {
    // A language other than English or Arabic takes the wordings of ConfigValues2.
    const auto& wordings = language == Language::English  ? row.ConfigValues3
                           : language == Language::Arabic ? row.ConfigValues4
                                                          : row.ConfigValues2;
    return ParseMedals(row.ConfigValues1.value_or(""), wordings.value_or(""));
}

}  // namespace

void MedalItemManager::Set(size_t medalIndex, MedalLevel reached) {
    medalImage.Set(medalSpriteList.at(medalIndex));
    medalLevelText.Set(std::to_string(reached.level), reached.level);
    // A missing next threshold is tested first, so a medal with an empty threshold list counts as
    // finished although its level is 0.
    SetState(!reached.next ? "finished" : reached.level == 0 ? "locked" : "");
}

MedalManager::MedalManager(slotManager& hub)
    : Manager(hub, "MedalManager"),
      accountBox(*this, "accountBox", "social/profile/AccountMedals", Get<AccountPanel>().linkDock, 10) {
    if (const auto& row = Config().medalBucket) {
        medalDataList = ReadMedals(*row, static_cast<Language>(Prefs().GetInt("pLanguage")));
    }
}

void MedalManager::StartProcess() {
    // AddSlider appends, so a second run would double the progress list; the shown box marks the
    // first run as done. Without configured medals the box stays hidden.
    if (accountBox.Shown() || medalDataList.empty()) return;
    const MedalValues values = MedalValuesOf(Save());
    SetUpData(medalItemList, values);
    for (size_t index = 0; index < medalDataList.size(); ++index) AddSlider(index, values[index]);
    accountBox.Show();
}

void MedalManager::SetUpData(ui::List<MedalItemManager>& shelf, const MedalValues& values) {
    shelf.Resize(Narrow<int>(medalDataList.size()));
    for (size_t index = 0; MedalItemManager & item : shelf) {
        // The shelf is as long as medalDataList, which ParseMedals caps at MedalCount, so the
        // index stays inside values.
        SetUpItem(item, index, values[index]);
        ++index;
    }
}

void MedalManager::SetUpItem(MedalItemManager& item, size_t index, int64_t value) {
    item.Set(index, LevelOfMedal(medalDataList[index].checkPointList, value));
    item.button.onClick = [this, index] { SetDes(index); };
}

void MedalManager::AddSlider(size_t index, int64_t value) {
    const MedalData& medal = medalDataList[index];
    MedalSliderItem& item = medalItemListSlider.Add();
    SetUpItem(item, index, value);
    item.medalName.Set(medal.medalTitle);
    item.medalDescription.Set(medal.medalDescription);

    // With thresholds 10 and 50 and a value of 20, the level is 1, the label for the next level
    // says "2" and the bar says "20 / 50".
    const auto [level, next] = LevelOfMedal(medal.checkPointList, value);
    item.medalLevelTextNext.Set(std::to_string(level + 1));
    item.medalLevelTextNext.SetShown(next.has_value());
    if (next) {
        item.slider.Set(value, *next);
        item.slider.SetText(fmt::format("{} / {}", value, *next));
    } else {
        item.slider.Set(1.0);
        item.slider.SetText(Text("medalFinished"));
    }
}

void MedalManager::SetDes(size_t index) {
    medalGuidPanel.image.Set(medalSpriteList.at(index));
    medalGuidPanel.title.Set(medalDataList[index].medalTitle);
    medalGuidPanel.text.Set(medalDataList[index].medalDescription);
    medalGuidPanel.Show();
}

}  // namespace game
