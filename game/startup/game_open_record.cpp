#include "game/startup/game_open_record.h"

#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/backend/backend_client.h"
#include "game/core/backend/outbox.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/rows/account_rows.h"
#include "game/core/save/main_save_data.h"

namespace game {

void OpenGameDataAdd(Game& game) {
    // Measured against an earlier start's id, another device's start in between would pass for a later one.
    game.runtime.prefs.DeleteKey("pOpenRowId");
    const Json opening{
        {"p_userid", game.Client().UserId()},        {"p_username", game.Save().VillageName},
        {"p_deviceid", game.Device().GetDeviceId()}, {"p_time_val", game.Device().LocalTime().ToString()},
        {"p_device", game.Device().GetDeviceData()}, {"p_version", game.VersionText()}};
    game.Outbox().Post(std::string(OpeningLetter), std::string(OpeningLetter), "/function/insert_open_game_data",
                       opening);
}

void OpenGameDataRecorded(Game& game, const Outbox::Answer& answer) {
    const Logger log(game.runtime);
    if (!answer.Ok()) return log("[OpenGameData] error: {}", answer.refusal->what());
    log("[OpenGameData] insert_open_game_data response: {}", answer.body);
    const auto rows = FromJson<std::vector<OpenGameData>>(answer.body);
    if (rows.empty()) return log("[OpenGameData] RPC returned empty list.");
    log("[OpenGameData] new inserted Id: {}", rows.front().Id);
    // A start that an earlier run left unrecorded is answered first, in the lane's order: the newest start's id is
    // the one that stays.
    game.runtime.prefs.SetString("pOpenRowId", std::to_string(rows.front().Id));
}

void ReportSaveLoaded(Game& game) {
    const MainSaveData& save = game.Save();
    if (const auto segment = SegmentationUser(save.BuyCount)) {
        game.Analytics().SetProperty(Analytics::Service::Design, "dimension1", *segment);
    }
    game.Analytics().SupabaseEvent(save.GameOpen != 0 ? "funnel_loadData" : "funnel_02_loadData", save.GameOpen);
}

std::optional<std::string_view> SegmentationUser(int buyCount) {
    if (buyCount < 0) return std::nullopt;
    if (buyCount == 0) return "noBuys";
    if (buyCount <= 5) return "1to5Buys";
    return buyCount <= 10 ? "5to10Buys" : "muchBuys";
}

}  // namespace game
