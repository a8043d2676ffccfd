#include "game/events/way/way_sortable_data_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/row_letters.h"
#include "game/core/game.h"
#include "game/core/rows/feature_rows.h"
#include "game/events/way/way_manager.h"
#include "game/events/way/way_rules.h"

namespace game {
namespace {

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
constexpr std::array MissionColumns{&Day::Mission1, &Day::Mission2,  &Day::Mission3, &Day::Mission4,
                                    &Day::Mission5, &Day::Mission6,  &Day::Mission7, &Day::Mission8,
                                    &Day::Mission9, &Day::Mission10, &Day::Mission11};

constexpr const char* DayLetter = "wayDay";

}  // namespace

WaySortableDataManager::WaySortableDataManager(slotManager& hub)
    : Manager(hub, "WaySortableDataManager"),
      answers(hub.game.Outbox().Read(DayLetter, [this](const Outbox::Letter&, const Outbox::Answer& answer) {
          if (!answer.Ok()) return Log(" Update way sort data Error : {}", answer.refusal->what());
          Log("Update way sort data Success : {}", FromJson<std::vector<Day>>(answer.body).size());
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
    const Day row = Row();
    // One lane for each day's row, so that a total sent again never replaces a later one.
    const std::string lane =
        fmt::format("way:{}-{}-{}", row.Year.value_or(0), row.DayOfYear.value_or(0), row.LeagueNumber.value_or(0));
    PostUpsert(slManager.game.Outbox(), DayLetter, lane, row, {"userid", "day_of_year", "year", "league_number"});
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
