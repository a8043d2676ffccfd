/*
 * Keeps the score that each mission slot has paid today in the save, and posts the whole day's row
 * whenever that changes. A payment and the daily reset both end in SaveProcess, which has Row
 * combine the save, the season's league number and the clock. As a row carries totals and not
 * differences, the newest can replace one still waiting.
 */
#include "game/events/way/way_sortable_data_manager.h"

#include "game/core/rows/feature_rows.h"
#include "game/events/way/way_manager.h"
#include "game/events/way/way_rules.h"

namespace game {
namespace {

// Row fills this by position and all the columns are int, so the compiler would not notice two
// swapped: keep the order here and there the same.
struct UserDataInfo {
    RECORD(UserDataInfo,
        Column(int, AvatarIndex, "avatarIndex"),
        Column(int, UserVipType, "vipType"),
        Column(int, DaysCount, "daysCount"),
        Column(int, DuelWin, "duelWin"),
        Column(int, DealCount, "dealCount"),
        Column(int, ChestOpenCount, "chestOpenCount"),
        Column(int, TokenWheelUse, "tokenWheelUse"),
        Column(int, LevelOtter, "levelOtter"),
        Column(int, LevelLion, "levelLion"),
        Column(int, LevelCow, "levelCow"))
};

using Day = UserDataWayMission;
// In slot order: Row writes slot 0 to Mission1 and slot 10 to Mission11.
constexpr std::array MissionColumns{&Day::Mission1, &Day::Mission2,  &Day::Mission3, &Day::Mission4,
                                    &Day::Mission5, &Day::Mission6,  &Day::Mission7, &Day::Mission8,
                                    &Day::Mission9, &Day::Mission10, &Day::Mission11};

constexpr auto DayLetter = "wayDay";

}  // namespace

WaySortableDataManager::WaySortableDataManager(slotManager& hub)
    : Manager(hub, "WaySortableDataManager"),
      answers(hub.game.Outbox().Read(DayLetter, [this](const Outbox::Letter&, const Outbox::Answer& answer) {
          if (answer.Ok()) return Log("Update way sort data Success");
          // A refused row is not posted again from here; the next change sends the full totals.
          Log(" Update way sort data Error : {}", answer.refusal->what());
      })) {}

void WaySortableDataManager::MissionAdd(int slot, int64_t value) {
    Increase(Save().missionChocolateList.at(slot), value);
    SaveProcess();
}

void WaySortableDataManager::ExportWaySortData1ToZero() {
    Save().missionChocolateList.assign(MissionCount, 0);
    SaveProcess();
}

void WaySortableDataManager::SaveProcess() {
    // These columns make one row per player, day and season, which later posts overwrite. The year
    // is among them because the day number repeats.
    const Json body{{"row", Row()},
                    {"on_conflict", std::vector<std::string>{"userid", "day_of_year", "year", "league_number"}}};
    slManager.game.Outbox().Post(DayLetter, DayLetter, "/table/UserDataWayMission/upsert", body, {},
                                 Outbox::Posting::ReplaceWaiting);
}

UserDataWayMission WaySortableDataManager::Row() const {
    const MainSaveData& save = Save();
    const UserDataInfo info{save.AvatarIndex,    save.UserVipType,   save.DaysCount,  save.duelWin,   save.DealCount,
                            save.chestOpenCount, save.TokenWheelUse, save.LevelOtter, save.LevelLion, save.LevelCow};
    Day row{.UserId = save.uId,
            .Username = save.VillageName,
            .UserData = ToJson(info),
            .LeagueNumber = Get<WayManager>().Season().leagueNumber,
            .DayOfYear = Now().DayOfYear(),
            .Year = Now().Year()};
    for (size_t slot = 0; const auto column : MissionColumns) row.*column = save.missionChocolateList.at(slot++);
    return row;
}

}  // namespace game
