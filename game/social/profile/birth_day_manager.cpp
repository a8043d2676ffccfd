/*
 * Edits the birth date on three dials and keeps it in the save as day-month-year text. The row on
 * the account panel takes its numbers from the dials and not from the save, so the dials must be
 * filled before ShowDate runs.
 */
#include "game/social/profile/birth_day_manager.h"

#include "game/core/texts.h"
#include "game/slot/account/account_panel.h"

namespace game {
namespace {

constexpr size_t shortestDate = 3;
constexpr std::string_view suggestedDate = "3-10-71-";

}  // namespace

BirthDayManager::BirthDayManager(slotManager& hub)
    : Manager(hub, "BirthDayManager"),
      accountRow(*this, "accountRow", "social/profile/BirthDayRow", Get<AccountPanel>().linkDock, 20) {
    // Refilling the dials at each opening drops numbers that were dialled earlier but not saved.
    panel.onShown = [this] { FirstSetData(); };
}

void BirthDayManager::OnStart() {
    FirstSetData();
    ShowDate();
    accountRow.Show();
}

void BirthDayManager::FirstSetData() {
    std::vector<std::string> parts =
        Split(Save().BirthDate.size() < shortestDate ? suggestedDate : Save().BirthDate, "-");
    // "3-10-71-" splits into 3, 10 and 71 with an empty rest, which the resize drops. It also
    // guarantees three parts for the indexing below.
    parts.resize(3);
    day.Set(MireUtility::StrToInt(parts[0]));
    month.Set(MireUtility::StrToInt(parts[1]));
    year.Set(MireUtility::StrToInt(parts[2]));
}

void BirthDayManager::SetBirthDate() {
    // Saved before ShowDate, which reads the save to tell whether a date is set.
    Save().BirthDate = fmt::format("{}-{}-{}-", day.value, month.value, year.value);
    ShowDate();
    panel.Hide();
}

void BirthDayManager::ShowDate() {
    dateText.Set(Save().BirthDate.size() < shortestDate
                     ? Text("birthDateUnset")
                     : fmt::format("{}/{}/{}", ShownYear(year.value), month.value, day.value));
}

}  // namespace game
